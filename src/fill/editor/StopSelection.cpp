/*
 * Keeps track of which stops or midpoints are selected, and carries values between the selected
 * markers and the controls beside the strip. EnterRow chooses the row that the next Click works
 * on, and Click clears the other row. ReadSelected gathers the values that the selection has in
 * common; WriteSelected puts one value back and compares the result with a copy to report a
 * change. Grey levels are measured in one fixed colour context shared by all calls.
 */
#include "StopSelection.h"

namespace fomui {

void StopSelection::Reset(int count) {
    stops.assign(count, false);
    midpoints.assign(count, false);
}

void StopSelection::EnterRow(bool midpoint, int count) {
    // An anchor equal to the number of stops lies outside the row, so Click replaces it with the
    // marker hit, even when Shift is held.
    if (std::exchange(midpointRow, midpoint) != midpoint) anchor = count;
}

// With Shift the anchor stays put between clicks: from anchor 1, a click on 3 selects 1 to 3, and
// a further click on 0 selects 0 and 1. A plain click beside the markers moves the anchor past the
// end, so the final loop clears the row.
void StopSelection::Click(int hit, int count, bool shift, bool control) {
    const int known = static_cast<int>(stops.size());
    std::vector<bool>& row = midpointRow ? midpoints : stops;
    row.resize(count);
    (midpointRow ? stops : midpoints).assign(count, false);

    if (control) {
        if (hit == count) return;
        row[hit].flip();
        anchor = hit;
        return;
    }
    if (!shift || anchor < 0 || anchor >= known) anchor = hit;
    // A click on one of several selected markers keeps them all, so that they can be dragged.
    if (!shift && hit < known && IsSelected(row, hit)) return;
    for (int i = 0; i < std::min(known, count); ++i) row[i] = i >= std::min(anchor, hit) && i <= std::max(anchor, hit);
}

StopSelection StopSelection::Reversed(int count) const {
    StopSelection turned = *this;
    turned.Reset(count);
    for (int i = 0; i < count; ++i) {
        // With four stops, stop 0 trades places with stop 3, and midpoint 0 with midpoint 2. The
        // last midpoint asks for index -1, which IsSelected answers with false.
        turned.stops[i] = IsSelected(stops, count - 1 - i);
        // There is one segment fewer than there are stops.
        turned.midpoints[i] = IsSelected(midpoints, count - 2 - i);
    }
    return turned;
}

int StopSelection::LastInnerStop(int count) const {
    // Starts at the last stop but one. An empty selection starts at -2 and falls straight through
    // to kNoInnerStop.
    int index = std::min(count, static_cast<int>(stops.size())) - 2;
    while (index > 0 && !stops[index]) --index;
    return index > 0 ? index : kNoInnerStop;
}

SelectedValues ReadSelected(const Stops& stops, const StopSelection& selection) {
    SelectedValues values;
    for (int i = 0; i < Count(stops); ++i) {
        if (!IsSelected(selection.stops, i)) continue;
        values.color.Add(stops[i].color);
        values.position.Add(stops[i].position);
        values.opacity.Add(stops[i].opacity);
        values.blendMode.Add(stops[i].blendMode);
    }
    for (int i = 0; i < Count(stops); ++i) {
        if (!IsSelected(selection.midpoints, i)) continue;
        // A midpoint's percentage shares the position field with the stops, as both are shown as a
        // position.
        values.position.Add(stops[i].midpoint);
        values.blendMode.Add(stops[i].blendMode);
    }
    return values;
}

bool WriteSelected(Stops& stops, const StopSelection& selection, eMarkerTypes type, const MarkerValues& values) {
    const std::vector<bool>& bits = type == eMarkerTypes::Midpoint ? selection.midpoints : selection.stops;
    // A position is written to a single stop, because several would end up on the same place.
    if (bits.empty() || (type == eMarkerTypes::Position && std::ranges::count(bits, true) != 1)) return false;

    const Stops before = stops;
    const int position = std::clamp(values.position, 0, kStripEnd);
    // A darkness of 40 gives 255 - 102 = 153, the same level that a transparency of 40 gives as an
    // opacity below.
    const int gray = NvxMath::Round(std::clamp(255 - values.darkness * 255.0 / 100, 0.0, 255.0));
    for (int i = 0; i < Count(stops); ++i) {
        CLR_FOUNTCOLOR& stop = stops[i];
        if (type == eMarkerTypes::BlendMode && IsSelected(selection.midpoints, i)) stop.blendMode = values.blendMode;
        if (!IsSelected(bits, i)) continue;
        switch (type) {
            case eMarkerTypes::Color: stop.color = values.color; break;
            case eMarkerTypes::Position: stop.position = position; break;
            case eMarkerTypes::Midpoint: stop.SetBlendRateValue(position / 100.0); break;
            case eMarkerTypes::Opacity:
                stop.opacity = (100 - std::clamp(values.transparency, 0, 100)) * 255 / 100;
                break;
            case eMarkerTypes::BlendMode:
                // The last stop starts no segment, so it has nothing to blend towards.
                if (i + 1 < std::ssize(bits)) stop.blendMode = values.blendMode;
                break;
            case eMarkerTypes::GrayLevel:
                // A colour that already has this grey level keeps its own colour model and does
                // not count as a change.
                if (GrayLevelOf(stop.color) != gray) stop.color = CLR_COLORSPEC::MakeGRAY(gray);
                break;
        }
    }
    return stops != before;
}

const ColorSystem::ColorContext& GrayContext() {
    static const ColorSystem::ColorContext context(ColorSystem::ColorProfile(L"Gray Gamma 22.icc"), 0);
    return context;
}

int GrayLevelOf(const CLR_COLORSPEC& color) {
    return ColorSystem::ColorConverter(GrayContext()).Convert(color, ClrModel::Gray).GetGray();
}

}  // namespace fomui
