#pragma once

#include <Nvx/Delegate.h>
#include <NvxHost/core/Guid.h>

#include <unordered_set>
#include <vector>

namespace Framework {

/// How the person pressed on a marker control.
enum class Modifier {
    LeftButton = 256,
    RightButton = 512,
    DoubleClick = 16384,
};

/// A handle on the canvas of a marker control.
struct NVX_API Marker {
    /// Fractions of the canvas, from its top left corner. A drag can take them outside 0 to 1.
    double x = 0;
    double y = 0;
    /// Whether the pointer can pick it up.
    bool movable = false;
    /// The control does not draw it: the canvas image shows what it stands for.
    bool hidden = false;
    NvxUtils::Guid id;

    /// A marker with a fresh identity.
    static Marker Create(double x, double y, bool movable = true, bool hidden = true) {
        return {x, y, movable, hidden, NvxUtils::Guid::Generate()};
    }

    bool operator==(const Marker&) const = default;
    /// By position alone: x, then y.
    bool operator<(const Marker& other) const { return x < other.x || (x == other.x && y < other.y); }
};

// What the properties of a marker control hold, each in an NvxUtils::Any.

using Markers = std::vector<Marker>;
using MarkerSelection = std::unordered_set<NvxUtils::Guid>;
/// Hears of a press beside the markers. It answers true when it has appended a marker, which is then dragged.
using NewMarkerHandler = NvxUtils::Delegate<bool(double x, double y, Modifier modifier)>;
/// Hears of each step of a drag, and may change where the marker goes.
using ConstraintEnforcer = NvxUtils::Delegate<void(const Marker& previous, Marker& proposed)>;

}  // namespace Framework
