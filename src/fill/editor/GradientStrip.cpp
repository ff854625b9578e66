/*
 * Handles the mouse on the gradient strip: selecting, adding, dragging and removing colour stops
 * and their midpoints. A press sets the selection and adds a marker, moves shift the selected
 * items in the style, and the commit applies the stops and clears the markers. `pointerY` links
 * the three steps, as the last height decides whether a stop is torn off. Hit tests and offsets
 * work on strip positions, while markers use fractions of the strip.
 */
#include <NvxHost/window/Keys.h>

#include "State.h"

using namespace fomui;
using Framework::Marker;
using NvxUtils::Any;
using NvxUtils::any_cast;

namespace {

constexpr int kHitTolerance = 5;
// Fractions of the strip's height.
constexpr double kMidpointRowBottom = 0.3;
// How far outside the strip a release must be to remove a stop: below -0.5 or above 1.5.
constexpr double kTearOffDistance = 0.5;

// Compares the colour and opacity of the outer stops, not their positions. An empty `a` counts as
// unchanged, which also keeps front() and back() from being called on it.
bool HaveSameEnds(const Stops& a, const Stops& b) {
    const auto look = [](const CLR_FOUNTCOLOR& stop) { return std::tie(stop.color, stop.opacity); };
    return a.stops.empty() ||
           (look(a.stops.front()) == look(b.stops.front()) && look(a.stops.back()) == look(b.stops.back()));
}

}  // namespace

NvxStringT FOMUIFillStyleUI::GetGradientEditorPreviewImage() const { return gradient_->strip.imageKey; }

Any FOMUIFillStyleUI::GetGradientEditorMarkers() const { return Any(gradient_->strip.markers); }

void FOMUIFillStyleUI::SetGradientEditorMarkers(const Any& markers) {
    gradient_->strip.markers = any_cast<Framework::Markers>(markers);
    UpdateListeners(L"GradientEditorPreviewImage,GradientEditorMarkers");
}

Any FOMUIFillStyleUI::GetGradientEditorSelectedMarkers() const { return Any(gradient_->strip.selected); }

void FOMUIFillStyleUI::SetGradientEditorSelectedMarkers(const Any& selection) {
    gradient_->strip.selected = any_cast<Framework::MarkerSelection>(selection);
}

Any FOMUIFillStyleUI::GetGradientEditorNewMarkerHandler() {
    return Any(Framework::NewMarkerHandler(this, &FOMUIFillStyleUI::OnNewGradientEditorMarker));
}

Any FOMUIFillStyleUI::GetGradientEditorConstraintEnforcer() {
    return Any(Framework::ConstraintEnforcer(this, &FOMUIFillStyleUI::ConstrainGradientEditorMarker));
}

bool FOMUIFillStyleUI::GetGradientMarkerIsCommiting() const { return gradient_->committing; }

void FOMUIFillStyleUI::AddStripMarker(double x, double y) {
    gradient_->strip.markers.push_back(Marker::Create(x, y));
    UpdateListeners(L"GradientEditorPreviewImage,GradientEditorMarkers");
}

int FOMUIFillStyleUI::AddStop(HBX_FOUNTAINFILL& fountain, int position) {
    const int index = InsertStop(fountain, position);
    ApplyStops(fountain.GetColors());
    // The selection must be resized to the new count before the new stop's flag can be set.
    gradient_->selection.Reset(fountain.GetNumColors());
    gradient_->selection.stops[index] = true;
    gradient_->selection.midpointRow = false;
    return index;
}

bool FOMUIFillStyleUI::OnNewGradientEditorMarker(double x, double y, Framework::Modifier modifier) {
    if (!IsPress(modifier)) return false;
    gradient_->pointerY = y;
    StopSelection& selection = gradient_->selection;
    HBX_FOUNTAINFILL fountain = ReadFountain();
    const Stops& stops = fountain.GetColors();

    const int position = StripPosition(x);
    // The stop is looked up in either row, as a double click needs it even when `hit` is a
    // midpoint. An index equal to the number of stops means that nothing was hit.
    const int stop = FindStop(stops, position, kHitTolerance);
    selection.EnterRow(y < kMidpointRowBottom, Count(stops));
    int hit = selection.midpointRow ? FindMidpoint(stops, position, kHitTolerance) : stop;

    if (modifier == Framework::Modifier::DoubleClick) {
        // A double click on a stop or midpoint removes a stop, chosen by the selection and not by
        // `hit`; on a free spot it adds one.
        if (stop != Count(stops) || hit != Count(stops)) {
            DeleteStopMarker(fountain, selection.LastInnerStop(Count(stops)));
            return false;
        }
        hit = AddStop(fountain, position);
        AddStripMarker(x, y);
    }

    const Framework::UI::IKeyContext& keys = GetKeyContext();
    // `stops` refers into `fountain`, so the count here includes a stop that was just added.
    selection.Click(hit, Count(stops), keys.IsKeyDown(VK_SHIFT), keys.IsKeyDown(VK_CONTROL));
    UpdateMarkerProperties(true);
    UpdateListeners(
        L"HasFountainFillSelection,HasFountainFillMidpointSelection,FountainFillMidpointSelection,"
        L"FountainFillSelection,FountainFillModeEnabled,FountainFillMarkerTransparencyAmbiguous");
    AddStripMarker(x, y);
    return true;
}

void FOMUIFillStyleUI::ConstrainGradientEditorMarker(const Marker& previous, Marker& proposed) {
    // Noted before the move can be refused, since resetting `proposed` to `previous` also loses
    // its y.
    gradient_->pointerY = proposed.y;
    proposed.x = proposed.x > 0 ? std::min(proposed.x, 1.0) : 0;
    const int delta = StripPosition(proposed.x) - StripPosition(previous.x);

    const Stops before = ReadStops();
    Stops stops = before;
    // A move too small to change the strip position, or one that DragStops refuses, puts the
    // marker back and leaves the style alone.
    if (delta == 0 || !DragStops(stops, gradient_->selection.stops, gradient_->selection.midpoints, delta)) {
        proposed = previous;
        return;
    }
    // Raised as soon as a move changes the look of an outer stop, and not lowered by later moves.
    if (!HaveSameEnds(before, stops)) gradient_->endsReplaced = true;
    NvxFOM::ApplyFountainColorsToStyle(stops, style_);
}

void FOMUIFillStyleUI::OnCommitGradientEditorMarker() {
    HBX_FOUNTAINFILL fountain = ReadFountain();
    {
        // The braces limit the flag to the final apply and the marker update; the tear-off below
        // happens after it.
        const Raised committing(gradient_->committing);
        ApplyStops(fountain.GetColors());
        gradient_->strip.markers.clear();
        UpdateListeners(L"GradientEditorMarkers");
    }

    // Forgotten, or the release of a press that was refused would tear off another stop.
    const double y = std::exchange(gradient_->pointerY, 0);
    const std::vector<bool>& selected = gradient_->selection.stops;
    // Just a single selected stop can be torn off: a release at 1.6 removes it, one at 1.4 does
    // not.
    if ((y < -kTearOffDistance || y > 1 + kTearOffDistance) && std::ranges::count(selected, true) == 1) {
        DeleteStopMarker(fountain, gradient_->selection.LastInnerStop(fountain.GetNumColors()));
    }
}

void FOMUIFillStyleUI::DeleteStopMarker(HBX_FOUNTAINFILL& fountain, int index) {
    // The outer stops cannot be removed, so at least two always remain.
    if (index <= 0 || index >= fountain.GetNumColors() - 1) return;
    std::vector<CLR_FOUNTCOLOR>& stops = fountain.GetColors().stops;
    stops.erase(stops.begin() + index);
    ApplyStops(fountain.GetColors());
    // One past the last stop, which stands for no anchor, because the old index may now mean
    // another stop.
    gradient_->selection.anchor = fountain.GetNumColors();
}

int FOMUIFillStyleUI::FindStopMarkerAtPosition(const Stops& stops, unsigned short position, unsigned short tolerance) {
    return FindStop(stops, position, tolerance);
}

int FOMUIFillStyleUI::FindMiddlepointMarkerAtPosition(const Stops& stops, unsigned short position,
                                                      unsigned short tolerance) {
    return FindMidpoint(stops, position, tolerance);
}

int FOMUIFillStyleUI::GetMiddlepointMarkerPosition(const Stops& stops, int index) {
    return MidpointPosition(stops, index);
}

// Changes just the fountain passed in; the caller has to apply it to the style.
bool FOMUIFillStyleUI::OffsetStopMarker(HBX_FOUNTAINFILL& fountain, int index, int delta) {
    return OffsetStop(fountain.GetColors(), index, delta);
}

bool FOMUIFillStyleUI::OffsetMiddlepointMarker(HBX_FOUNTAINFILL& fountain, int index, int delta) {
    return OffsetMidpoint(fountain.GetColors(), index, delta);
}
