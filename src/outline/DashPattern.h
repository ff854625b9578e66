#pragma once

#include <NvxFOMUI/LineStyleEditor.h>

#include <optional>
#include <span>
#include <vector>

// A dash pattern as a row of cells.

namespace fomui {

inline constexpr int kMinCells = 2;
inline constexpr int kMaxCells = 60;
/// In pixels at 96 dpi: the side of a cell, and how far the dragger reaches beyond the row.
inline constexpr int kCellPitch = 10;
inline constexpr int kDraggerMargin = 6;

/// The lengths of dashes and gaps in turn.
using DashRuns = std::vector<std::int32_t>;

/// From kMinCells to kMaxCells cells, whatever the record holds.
std::vector<Colors> ToCells(const HBX_DOTDASHSPEC& record);

/// The runs of at least two cells, the last of which counts as a gap; nothing when there are more than a record can
/// hold.
std::optional<DashRuns> ToRuns(std::span<const Colors> cells);

Colors Flipped(Colors cell);

// A drag snaps to the nearest edge between cells. An odd pitch leaves a pixel between two edges that snaps to neither.

/// The number of cells when the dragger is at `x`.
std::optional<int> CellCountAt(double x, int pitch);
/// The cell that a sweep at `x` flips: never the first or the last of the `count`.
std::optional<int> SweptCellAt(double x, int pitch, int count);

}  // namespace fomui
