/*
 * Defines how an arrowhead lies in a movable block and how it is fitted to an outline. The
 * HBX_ARROWHEAD record comes first, then its points, then one node type for each point.
 * ARRCreateArrowHead writes that layout, and LockedArrowhead checks it before giving access.
 * HBXGetArrowMatrix then turns the attributes of a line end into a transformation of the points.
 */
#include <NvxHost/model/Arrowheads.h>

#include "core/Probes.h"

namespace {

constexpr std::size_t BlockSize(std::size_t points) {
    return sizeof(HBX_ARROWHEAD) + points * (sizeof(POINT) + sizeof(NODETYPE));
}

// No wanted size, or an arrowhead without extent, leaves the scale at 1. A wanted 300 for an own
// size of 200 gives 1.5, and so does -300, as mirroring has its own attributes.
double Stretch(std::int32_t wanted, double own) { return wanted && own > 0 ? std::abs(1.0 * wanted) / own : 1; }

}  // namespace

std::int32_t HBX_ARROWATTRIB::AdjustSizeForOutline(std::int32_t size, std::int32_t outlineWidth, bool toDisplay) {
    // Also keeps a zero width from becoming the divisor below.
    if (outlineWidth <= 0) return size;
    return toDisplay ? MulDiv(size, outlineWidth, HBX_ARROWHEAD::kLineWidth)
                     : MulDiv(size, HBX_ARROWHEAD::kLineWidth, outlineWidth);
}

ArrowShape ARRGetArrowDisplayPointers(HBX_ARROWHEAD& record) {
    auto* points = reinterpret_cast<POINT*>(&record + 1);
    // The place of the node types follows from pointCount, so the count has to be right before
    // this is called.
    return {{points, record.pointCount}, {reinterpret_cast<NODETYPE*>(points + record.pointCount), record.pointCount}};
}

// A block shorter than its own pointCount demands is treated as no arrowhead: the spans stay empty
// and the object tests false.
LockedArrowhead::LockedArrowhead(HMEM arrowhead)
    : record_(arrowhead), sound_(record_ && MEMMANSize(arrowhead) >= BlockSize(record_->pointCount)) {
    if (sound_) static_cast<ArrowShape&>(*this) = ARRGetArrowDisplayPointers(*record_);
}

HMEM ARRCreateArrowHead(std::span<const POINT> points, std::span<const NODETYPE> nodeTypes) {
    // The record holds its count in 16 bits.
    if (NvxHost::Fails("ARRCreateArrowHead") || points.size() != nodeTypes.size() || points.size() > UINT16_MAX) {
        return nullptr;
    }
    NvxUtl::OwnedBlock block(MEMMANAlloc(BlockSize(points.size())));
    const NvxUtl::LockedBlock<HBX_ARROWHEAD> record(block.get());
    if (!record) return nullptr;
    // Has to come before the pointers are taken. The fields not set here keep the zeros that
    // MEMMANAlloc fills a block with.
    record->pointCount = static_cast<std::uint16_t>(points.size());
    const ArrowShape shape = ARRGetArrowDisplayPointers(*record);
    std::ranges::copy(points, shape.points.begin());
    std::ranges::copy(nodeTypes, shape.nodeTypes.begin());
    // From here on the caller owns the block.
    return block.release();
}

bool ARRSetArrowheadName(HMEM arrowhead, std::wstring_view name) {
    const LockedArrowhead arrow(arrowhead);
    if (arrow) NvxUtl::StringCopy(arrow->name, name);
    return static_cast<bool>(arrow);
}

bool HBXGetArrowMatrix(HMEM arrowhead, ArrowMatrixKind kind, const HBX_ARROWATTRIB& attributes, MATRIX& matrix) {
    const LockedArrowhead arrow(arrowhead);
    if (!arrow) return false;
    const RECT box = QlmCrv::GetTightBBox(arrow.points, arrow.nodeTypes);
    const double length = box.Width();
    // With y pointing up the top is above the bottom, so Height() is negative and is turned round.
    const double width = -1.0 * box.Height();
    const double scaleX = Stretch(attributes.length, length);
    const double scaleY = Stretch(attributes.width, width);

    // The order matters: mirroring about the middle of the box keeps the arrowhead in place, then
    // it is stretched and rotated about the origin, where the line ends, and moved last, so that
    // the offset is not rotated.
    UTLStretchMatrix(matrix, attributes.mirrorHorizontally ? -1 : 1, attributes.mirrorVertically ? -1 : 1,
                     box.left + length / 2, box.bottom + width / 2);
    UTLStretchMatrix(matrix, scaleX, scaleY, 0, 0);
    // The left end is drawn in mirror image, which turns the sense of a rotation round.
    const std::int32_t angle = attributes.rotation % (360 * NvxMath::kFineDegree);
    UTLRotateMatrix(matrix, kind == ArrowMatrixKind::Left ? -angle : angle);
    // Offsets are percentages of the stretched size: an xOffset of 100 with a length of 200 and a
    // scale of 1.5 moves it by 300.
    UTLTranslateMatrix(matrix, attributes.xOffset / 100 * length * scaleX, attributes.yOffset / 100 * width * scaleY);
    return true;
}
