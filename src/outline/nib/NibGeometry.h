#pragma once

#include <Nvx/Geometry.h>

#include <optional>
#include <span>

namespace fomui {

struct Nib {
    /// Percent: 100 is as wide as it is high, less is narrower and more is flatter.
    double aspect = 100;
    /// Degrees, anticlockwise.
    double angle = 0;
};

/// The nib that the pointer stands for, in the coordinates of `window`. The aspect grows from the centre to the rim of
/// the inscribed circle; beyond it the nib turns a quarter and narrows again. Nothing for a window without a radius.
std::optional<Nib> DraggedNib(const CRect& window, POINT pointer, bool constrained);

inline constexpr std::size_t kMostNibPoints = 70;

/// Writes the corners of the nib centred in `area` into `room`, and answers those used. With y growing upwards the
/// height of `area` is negative.
std::span<POINT> NibOutline(const Nib& nib, bool round, CSize area, std::span<POINT, kMostNibPoints> room);

}  // namespace fomui
