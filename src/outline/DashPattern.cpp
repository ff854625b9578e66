#include "DashPattern.h"

namespace fomui {
namespace {

Colors CellOfRun(std::size_t run) { return run % 2 == 0 ? Colors::Dash : Colors::Gap; }

// Which of the edges from `first` to `last` lies at `x`; the first also takes all that is left of it.
std::optional<int> EdgeAt(double x, int pitch, int first, int last) {
    const int half = pitch / 2;
    for (int edge = first; edge <= last; ++edge) {
        const double at = static_cast<double>(edge) * pitch;
        if (x < at + half && (edge == first || x >= at - half)) return edge;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Colors> ToCells(const HBX_DOTDASHSPEC& record) {
    std::vector<Colors> cells;
    for (std::size_t run = 0; run < std::min<std::size_t>(record.count, record.lengths.size()); ++run) {
        const std::size_t length = std::max(record.lengths[run], 1);
        cells.insert(cells.end(), std::min(length, kMaxCells - cells.size()), CellOfRun(run));
    }
    if (cells.size() < kMinCells) return {Colors::Dash, Colors::Gap};
    return cells;
}

std::optional<DashRuns> ToRuns(std::span<const Colors> cells) {
    DashRuns runs{0};
    for (const Colors cell : cells) {
        if (cell != CellOfRun(runs.size() - 1)) runs.push_back(0);
        ++runs.back();
    }
    if (runs.size() > HBX_DOTDASHSPEC::kMaxLengths) return std::nullopt;

    // By runs rather than cells: a foreign cell before the last counts as the run it fell in, and the pattern still
    // ends with a gap.
    if (cells.back() == Colors::Dash && CellOfRun(runs.size() - 1) == Colors::Dash) {
        if (--runs.back() > 0) {
            runs.push_back(1);
        } else {
            runs.pop_back();
            ++runs.back();
        }
    }
    return runs;
}

Colors Flipped(Colors cell) { return cell == Colors::Dash ? Colors::Gap : cell == Colors::Gap ? Colors::Dash : cell; }

std::optional<int> CellCountAt(double x, int pitch) {
    if (x >= static_cast<double>(kMaxCells) * pitch) return kMaxCells;
    return EdgeAt(x, pitch, kMinCells, kMaxCells);
}

std::optional<int> SweptCellAt(double x, int pitch, int count) { return EdgeAt(x, pitch, 1, count - 2); }

}  // namespace fomui
