/*
 * Works out the rectangle of the fill's plane that a preview maps onto its picture. Each result is
 * built from CentredRect, with the top positive and the bottom negative.
 */
#include "previews/MappingRects.h"

namespace fomui {
namespace {

constexpr std::int32_t kUntiledSide = 600000;

}  // namespace

RECT CentredRect(std::int32_t width, std::int32_t height) {
    // Halves are whole numbers, so an odd side loses one unit: a width of 5 runs from -2 to 2.
    return {-(width / 2), height / 2, width / 2, -(height / 2)};
}

RECT TileMapping(const HBX_TILING* tiling) {
    return tiling ? CentredRect(tiling->width, tiling->height) : CentredRect(kUntiledSide, kUntiledSide);
}

RECT SquareTileMapping(const HBX_TILING* tiling) {
    const std::int32_t side = tiling ? std::max(tiling->width, tiling->height) : kUntiledSide;
    return CentredRect(side, side);
}

RECT MappingShapedLike(std::int32_t side, const RECT& target) {
    const RECT square = CentredRect(side, side);
    if (target.Width() == 0 || target.Height() == 0) return square;

    // A side of 1000 and a target of 200 by 100 give a ratio of 2 and a cutY of 250, hence a
    // rectangle from -500 to 500 across and from -250 to 250 upwards. The absolute values allow
    // for targets whose height is negative.
    const double length = std::abs(static_cast<double>(square.Width()));
    const double ratio = std::abs(static_cast<double>(target.Width()) / target.Height());
    const double cutX = ratio < 1 ? std::abs(ratio * length - length) / 2 : 0;
    const double cutY = ratio > 1 ? std::abs(length / ratio - length) / 2 : 0;
    // Edges are rounded outwards, so rounding never trims the shape further. Truncation alone
    // would move a left edge of -333.3 inwards to -333 instead of out to -334.
    const auto down = [](double edge) { return NvxMath::Truncate(std::floor(edge)); };
    const auto up = [](double edge) { return NvxMath::Truncate(std::ceil(edge)); };
    return {down(square.left + cutX), up(length / 2 - cutY), up(square.right - cutX), down(cutY - length / 2)};
}

}  // namespace fomui
