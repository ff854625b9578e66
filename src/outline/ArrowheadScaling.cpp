#include "ArrowheadScaling.h"

#include <NvxHost/model/Arrowheads.h>

using NvxMath::Round;

namespace fomui {
namespace {

constexpr double kMinFactor = 0.01;
constexpr double kMaxFactor = 100;
constexpr int kHandleSide = 12;

// Where a handle lies along one axis.
enum class Along { Low, Middle, High };

struct Handle {
    Along x = Along::Middle;
    Along y = Along::Middle;
};

Handle HandleOf(int handle) {
    using enum Along;
    constexpr Handle kHandles[kHandleCount] = {{Low, High},    {Middle, High}, {High, High},  {Low, Middle},
                                               {High, Middle}, {Low, Low},     {Middle, Low}, {High, Low}};
    return IsHandle(handle) ? kHandles[handle] : Handle();
}

template <class T>
T Pick(Along along, T low, T middle, T high) {
    return along == Along::Low ? low : along == Along::Middle ? middle : high;
}

double DragFactor(Along along, double reference, double from, double to) {
    if (along == Along::Middle || from == reference) return 1;
    return std::clamp((to - reference) / (from - reference), kMinFactor, kMaxFactor);
}

// The factor that takes `edge` to `limit` when `factor` would take it further.
double StopAt(double limit, double edge, double reference, double factor) {
    const double scaled = Round((edge - reference) * factor + reference);
    const bool beyond = limit < 0 ? scaled < limit : scaled > limit;
    return beyond && edge != reference ? (limit - reference) / (edge - reference) : factor;
}

}  // namespace

POINT MiddleOf(const RECT& bounds) {
    return {NvxMath::Saturate((std::int64_t{bounds.left} + bounds.right) / 2),
            NvxMath::Saturate((std::int64_t{bounds.top} + bounds.bottom) / 2)};
}

POINT HandlePoint(int handle, const RECT& bounds) {
    const auto [x, y] = HandleOf(handle);
    const POINT middle = MiddleOf(bounds);
    return {Pick(x, bounds.left, middle.x, bounds.right), Pick(y, bounds.bottom, middle.y, bounds.top)};
}

POINT HandlePlace(int handle, const RECT& bounds, CSize gap) {
    const auto [x, y] = HandleOf(handle);
    const POINT point = HandlePoint(handle, bounds);
    const double dx = gap.cx;
    const double dy = gap.cy;
    return {Round(point.x + Pick(x, -dx - kHandleSide, -kHandleSide / 2.0, dx)),
            Round(point.y + Pick(y, -dy, kHandleSide / 2.0, dy + kHandleSide))};
}

POINT ScaleReference(int handle, const RECT& bounds) {
    const auto [x, y] = HandleOf(handle);
    return {Pick(x, bounds.right, 0, bounds.left), Pick(y, bounds.top, 0, bounds.bottom)};
}

POINT Scaling::Apply(POINT point) const {
    return {Round((static_cast<double>(point.x) - reference.x) * sx + reference.x),
            Round((static_cast<double>(point.y) - reference.y) * sy + reference.y)};
}

Scaling ScaleByHandle(int handle, const RECT& bounds, POINT from, POINT to) {
    constexpr double kReach = HBX_ARROWHEAD::kReach;
    const auto [x, y] = HandleOf(handle);
    const POINT reference = ScaleReference(handle, bounds);

    double sx = DragFactor(x, reference.x, from.x, to.x);
    sx = StopAt(-kReach, bounds.left, reference.x, sx);
    sx = StopAt(kReach, bounds.right, reference.x, sx);
    double sy = DragFactor(y, reference.y, from.y, to.y);
    sy = StopAt(kReach, bounds.top, reference.y, sy);
    sy = StopAt(-kReach, bounds.bottom, reference.y, sy);

    if (x != Along::Middle && y != Along::Middle) sx = sy = std::min(sx, sy);
    return {reference, sx, sy};
}

}  // namespace fomui
