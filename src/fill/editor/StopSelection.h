#pragma once

#include <NvxFOMUI/FillStyleUI.h>

#include <optional>

#include "StopRules.h"

namespace fomui {

/// The selected stops, or the selected midpoints. A midpoint has the index of the stop before it.
struct StopSelection {
    std::vector<bool> stops;
    std::vector<bool> midpoints;
    /// Where a range starts.
    int anchor = -1;
    bool midpointRow = false;

    /// Nothing selected among `count` stops.
    void Reset(int count);
    /// A range cannot start in the other row.
    void EnterRow(bool midpoint, int count);
    /// A click on marker `hit` of the present row; `count` stands for a click beside the markers.
    void Click(int hit, int count, bool shift, bool control);
    /// The same stops and segments, after their fountain has been turned round.
    StopSelection Reversed(int count) const;
    /// What LastInnerStop answers when no inner stop is selected: the first end, which is never deleted.
    static constexpr int kNoInnerStop = 0;

    /// The highest selected stop that is not an end; kNoInnerStop when there is none.
    int LastInnerStop(int count) const;
};

/// The first of several values, and whether the others differ from it.
template <class T>
struct Common {
    std::optional<T> first;
    bool mixed = false;

    void Add(const T& value) {
        if (!first) first = value;
        mixed = mixed || value != *first;
    }
    T Or(const T& fallback) const { return first && !mixed ? *first : fallback; }
};

struct SelectedValues {
    Common<CLR_COLORSPEC> color;
    Common<int> position;
    Common<int> opacity;
    Common<ClrBlendMode> blendMode;
};

SelectedValues ReadSelected(const Stops& stops, const StopSelection& selection);

/// What the controls beside the strip show. The two transparencies count percent.
struct MarkerValues {
    CLR_COLORSPEC color;
    int position = 0;
    int transparency = 0;
    /// The transparency that a grey stop stands for.
    int darkness = 0;
    ClrBlendMode blendMode = ClrBlendMode::Direct;
};

/// Gives the selected stops one of the values, and answers whether that changed any. It does not sort them.
bool WriteSelected(Stops& stops, const StopSelection& selection, eMarkerTypes type, const MarkerValues& values);

/// 0 percent for the level 255, 100 percent for 0.
inline int TransparencyOfLevel(int level) { return 100 - NvxMath::Round(level * 100 / 255.0); }

/// The context in which the colours of a transparency count as grey levels.
const ColorSystem::ColorContext& GrayContext();
int GrayLevelOf(const CLR_COLORSPEC& color);

}  // namespace fomui
