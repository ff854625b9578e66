#pragma once

#include <Nvx/Geometry.h>

// The eight scale handles of an arrowhead, numbered row by row from the top left. All is in the arrowhead's own units,
// with y growing upwards.

namespace fomui {

inline constexpr int kHandleCount = 8;

constexpr bool IsHandle(int handle) { return handle >= 0 && handle < kHandleCount; }

/// The middle of the bounds, truncated toward zero.
POINT MiddleOf(const RECT& bounds);

/// The point of the bounds that a handle stands for.
POINT HandlePoint(int handle, const RECT& bounds);
/// Where its marker sits: `gap` outside the bounds.
POINT HandlePlace(int handle, const RECT& bounds, CSize gap);
/// What stays in place when it is dragged: the opposite edge, or 0 in a direction that it does not scale.
POINT ScaleReference(int handle, const RECT& bounds);

struct Scaling {
    POINT Apply(POINT point) const;

    POINT reference;
    double sx = 1;
    double sy = 1;
};

/// What dragging `handle` from one point to another does to a shape of those bounds.
Scaling ScaleByHandle(int handle, const RECT& bounds, POINT from, POINT to);

}  // namespace fomui
