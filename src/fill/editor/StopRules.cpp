/*
 * Finds the stop or midpoint near a place on the strip, and shifts, reorders or adds markers in
 * the array that the caller passes in. The searches share FindNearest, and the moves use it again
 * with a tolerance of 0 to learn whether a target is free. A stop holds a strip position while a
 * midpoint holds a percentage of its segment, so the two are converted through the width of that
 * segment. DragStops checks the whole move first, then moves, then sorts.
 */
#include "StopRules.h"

namespace fomui {
namespace {

constexpr int kRampSize = 256;

// The search starts from a distance of 100, so a marker a full strip away is not found even with a
// tolerance of 100. With stops at 40 and 60, position 50 and tolerance 10, the stop at 40 is kept
// because the second distance of 10 is not shorter.
template <class PositionOf>
int FindNearest(int candidates, int none, int position, int tolerance, PositionOf positionOf) {
    int nearest = none;
    int shortest = kStripEnd;
    for (int i = 0; i < candidates; ++i) {
        const int distance = std::abs(positionOf(i) - position);
        if (distance > tolerance || distance >= shortest) continue;
        nearest = i;
        shortest = distance;
    }
    return nearest;
}

bool StartsSegment(const Stops& stops, int index) { return index >= 0 && index < Count(stops) - 1; }

int Gap(const Stops& stops, int index) { return stops[index + 1].position - stops[index].position; }

// Turns a shift in strip positions into a percentage of the segment. Between stops at 20 and 60, a
// midpoint of 50 moved by 4 becomes 50 + 400 / 40 = 60. The segment must have a width, since the
// gap is the divisor.
std::int64_t MovedMidpoint(const Stops& stops, int index, std::int64_t delta) {
    return stops[index].midpoint + delta * 100 / Gap(stops, index);
}

bool IsInRange(std::int64_t percent) { return percent >= 0 && percent <= kStripEnd; }

int ToRange(std::int64_t percent) { return static_cast<int>(std::clamp<std::int64_t>(percent, 0, kStripEnd)); }

// A stop's own place counts as taken too, so an offset of 0 is refused.
bool IsTaken(const Stops& stops, int position) { return FindStop(stops, position, 0) != Count(stops); }

CLR_COLORSPEC RampColor(const Stops& stops, int index) {
    const auto ramp =
        CMGMakeInterColorSpecs(stops, kRampSize, ColorSystem::ColorContext::GetActiveColorContext(), false);
    return ramp[std::clamp(index, 0, kRampSize - 1)];
}

}  // namespace

int StripPosition(double fraction) { return ToRange(NvxMath::Truncate(fraction * kStripEnd)); }

int MidpointPosition(const Stops& stops, int index) {
    if (!StartsSegment(stops, index)) return -1;
    return NvxMath::Round(stops[index].midpoint / 100.0 * Gap(stops, index) + stops[index].position);
}

int FindStop(const Stops& stops, int position, int tolerance) {
    return FindNearest(Count(stops), Count(stops), position, tolerance, [&](int i) { return stops[i].position; });
}

int FindMidpoint(const Stops& stops, int position, int tolerance) {
    return FindNearest(Count(stops) - 1, Count(stops), position, tolerance,
                       [&](int i) { return MidpointPosition(stops, i); });
}

bool OffsetStop(Stops& stops, int index, int delta) {
    if (index < 0 || index >= Count(stops)) return false;
    // The target is clamped before the test: a stop at 95 moved by 10 aims at 100, and is refused
    // if the last stop is there.
    const int target = ToRange(std::int64_t{stops[index].position} + delta);
    if (IsTaken(stops, target)) return false;
    stops[index].position = target;
    return true;
}

bool OffsetMidpoint(Stops& stops, int index, int delta) {
    if (!StartsSegment(stops, index) || Gap(stops, index) == 0) return false;
    const int target = ToRange(MovedMidpoint(stops, index, delta));
    // The percentage is compared with strip positions; callers of OffsetMiddlepointMarker know this refusal.
    if (FindMidpoint(stops, target, 0) != Count(stops)) return false;
    stops[index].midpoint = static_cast<std::int16_t>(target);
    return true;
}

bool DragStops(Stops& stops, std::vector<bool>& selectedStops, const std::vector<bool>& selectedMidpoints, int delta) {
    const int last = Count(stops) - 1;
    // Nothing is written until this pass has accepted every selected marker, which is what lets a
    // refusal leave the stops untouched. The end stops are not moved even when selected.
    for (int i = 0; i < last; ++i) {
        const int target = stops[i].position + delta;
        if (i > 0 && IsSelected(selectedStops, i) && (!IsInRange(target) || IsTaken(stops, target))) return false;
        if (IsSelected(selectedMidpoints, i) && Gap(stops, i) != 0 && !IsInRange(MovedMidpoint(stops, i, delta)))
            return false;
    }

    for (int i = 1; i < last; ++i) {
        if (IsSelected(selectedStops, i)) OffsetStop(stops, i, delta);
    }
    for (int i = 0; i < last; ++i) {
        if (IsSelected(selectedMidpoints, i)) OffsetMidpoint(stops, i, delta);
    }

    // The sort below swaps bits along with stops, so each stop needs a bit of its own.
    selectedStops.resize(std::max(selectedStops.size(), stops.GetSize()));
    for (int next = 1; next <= last; ++next) {
        // The ends take part in the sort. With the first stop at 10, an inner stop dragged to 5
        // becomes stop 0.
        for (int i = next; i > 0 && stops[i].position < stops[i - 1].position; --i) {
            std::swap(stops[i], stops[i - 1]);
            std::vector<bool>::swap(selectedStops[i], selectedStops[i - 1]);
        }
    }
    return true;
}

int InsertStop(HBX_FOUNTAINFILL& fountain, int position) {
    // Both ramps are read before the new stop goes in. Position 50 reads entry 128, and position
    // 100 gives 256, which RampColor clamps to 255.
    const CLR_COLORSPEC color = RampColor(fountain.GetColors(), position * kRampSize / kStripEnd);
    const CLR_COLORSPEC opacity = RampColor(fountain.CreateFountainFillFromOpacity().GetColors(),
                                            NvxMath::Truncate(position * kRampSize / 100.0 - 0.5));
    const int index = fountain.SetColorAtPosition(position, color);
    // The opacity ramp carries its level in the red channel.
    if (index > 0) fountain.GetColors()[index].opacity = opacity.GetRed();
    return index;
}

}  // namespace fomui
