/*
 * Turns a pointer position into a nib, and a nib into the polygon that shows it. Both directions
 * are free of shared state: the caller passes in the window or area and supplies the room for the
 * points. The outline starts as a shape of fixed size around the origin, which one matrix then
 * brings to its proportions, angle and place.
 */
#include "NibGeometry.h"

#include <NvxHost/math/Curves.h>
#include <NvxHost/math/Matrix.h>

#include <array>

namespace fomui {
namespace {

using NvxMath::kFineDegree;

constexpr std::int32_t kConstrainAngle = 15 * kFineDegree;
constexpr std::int64_t kConstrainAspect = 10;
constexpr std::int64_t kLeastAspect = 10;

constexpr int kRadius = 256;
/// How far out the control points of one cubic curve lie that stands for half a circle.
constexpr int kBulge = 341;
constexpr int kMostLinesPerHalf = 32;
constexpr std::array<POINT, 4> kCircleHalves[] = {
    {{{kRadius, 0}, {kRadius, kBulge}, {-kRadius, kBulge}, {-kRadius, 0}}},
    {{{-kRadius, 0}, {-kRadius, -kBulge}, {kRadius, -kBulge}, {kRadius, 0}}},
};
constexpr POINT kSquare[] = {{kRadius, kRadius}, {-kRadius, kRadius}, {-kRadius, -kRadius}, {kRadius, -kRadius}};
// Two halves of 32 lines share their middle point, which makes 65 points at most.
static_assert(2 * kMostLinesPerHalf + 1 <= kMostNibPoints);

/// The side of the area, in the units of kRadius, for a narrow nib and for a full or flat one.
constexpr float kNarrowSide = 720;
// The square's diagonal is 2 * 256 * 1.414 = 724 units, so a full nib stays inside the area at any
// angle.
constexpr float kFullSide = 740;

NvxMath::Vector ToVector(POINT point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

// Rounds to the nearest multiple of 15 degrees, alike on both sides of zero: 22 gives 15, 23 gives
// 30 and -23 gives -30.
std::int32_t Constrain(std::int32_t angle) {
    const std::int32_t magnitude = (kConstrainAngle / 2 + std::abs(angle)) / kConstrainAngle * kConstrainAngle;
    return angle > 0 ? magnitude : -magnitude;
}

std::span<POINT> UnitOutline(bool round, std::span<POINT> room) {
    if (!round) return {room.begin(), std::ranges::copy(kSquare, room.begin()).out};
    auto last = room.begin();
    for (const NvxMath::Bezier half : kCircleHalves) {
        const int lines = NvxMath::CalculateNumBezierLines(half, kMostLinesPerHalf);
        // Steps back onto the end point, which the next half writes again as its start.
        last = std::ranges::copy(NvxMath::BezierToLines(half, lines), last).out - 1;
    }
    return {room.begin(), last + 1};
}

}  // namespace

std::optional<Nib> DraggedNib(const CRect& window, POINT pointer, bool constrained) {
    const POINT centre{(window.left + window.right) / 2, (window.top + window.bottom) / 2};
    const std::int64_t radius = std::min(centre.y - window.top, centre.x - window.left);
    if (radius <= 0) return std::nullopt;

    // Negated, because y grows downwards on the screen.
    const std::int32_t direction =
        -NvxMath::DRAWANGLE::GetFineAngle(ToVector(centre), ToVector({centre.x + 100, centre.y}), ToVector(pointer));
    double angle = static_cast<double>(constrained ? Constrain(direction) : direction) / kFineDegree;

    std::int64_t distance = NvxMath::Truncate(std::hypot(pointer.x - centre.x, pointer.y - centre.y));
    // With a radius of 50, a distance of 60 becomes 40, hence an aspect of 80 and a quarter turn.
    // Taking off 180 degrees leaves the shape as it was.
    if (distance > radius) {
        distance = 2 * radius - distance;
        angle += 90;
        if (angle > 180) angle -= 180;
    }
    // The lower limit also catches the negative distances beyond twice the radius.
    std::int64_t aspect = std::max(distance * 100 / radius, kLeastAspect);
    if (constrained) aspect -= aspect % kConstrainAspect;
    return Nib{static_cast<double>(aspect), angle};
}

std::span<POINT> NibOutline(const Nib& nib, bool round, CSize area, std::span<POINT, kMostNibPoints> room) {
    const auto side = static_cast<float>(std::min(std::abs(area.cx), std::abs(area.cy)));
    const auto aspect = static_cast<float>(nib.aspect);
    const POINT centre{area.cx / 2, area.cy / 2};

    MATRIX matrix = UTLGetIdentityMatrix();
    if (aspect < 100) {
        UTLStretchMatrix(matrix, aspect * side / (100 * kNarrowSide), side / kNarrowSide, 0, 0);
    } else {
        UTLStretchMatrix(matrix, side / kFullSide, side * 100 / kFullSide / aspect, 0, 0);
    }
    // Turning follows stretching, so that the narrow side turns with the nib. Whole turns go first
    // to keep the product small enough for an integer.
    UTLRotateMatrix(matrix, NvxMath::Round(std::fmod(nib.angle, 360) * kFineDegree));
    UTLTranslateMatrix(matrix, centre.x, centre.y);

    const std::span<POINT> outline = UnitOutline(round, room);
    UTLTransformPoint(outline, matrix);
    return outline;
}

}  // namespace fomui
