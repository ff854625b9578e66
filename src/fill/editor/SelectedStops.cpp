/*
 * Keeps the marker controls of a fountain fill editor in step with the selected colour stops and
 * midpoints. When the selection changes, the stops are read, their shared values are worked out,
 * and these pass through the same setters that the controls use, with a refreshing flag up so that
 * nothing is written back. When a control changes a value, its setter stores it in
 * gradient_->values, and WriteToStops rereads the stops, changes the selected ones and applies the
 * result. Selection flags go by stop index, so they must be rebuilt whenever the stops change
 * order.
 */
#include <NvxFOMUI/FillDS.h>
#include <NvxHost/colour/Swatches.h>

#include "DataSources.h"
#include "EditorImageList.h"
#include "State.h"

using namespace fomui;
using NvxUtils::Any;
using NvxUtils::any_cast;

namespace {

// What a position or a transparency reads when the selection has none.
constexpr int kNoValue = -1;

bool AnySet(const std::vector<bool>& bits) { return std::find(bits.begin(), bits.end(), true) != bits.end(); }

// Equal neighbours count as misplaced: positions 0, 50, 50 fail the test just as 0, 60, 50 do. An
// empty or single-stop list passes.
bool IsAscending(const Stops& stops) {
    const auto misplaced = [](const auto& a, const auto& b) { return a.position >= b.position; };
    return std::adjacent_find(stops.stops.begin(), stops.stops.end(), misplaced) == stops.stops.end();
}

}  // namespace

// Takes the colour from the editor at the moment an image is made, so the swatch follows the
// current marker value and no copy has to be kept up to date.
class FOMUIFillStyleUI::ActiveMarkerImageList final : public EditorImageList {
    using EditorImageList::EditorImageList;

    Framework::ImageRef<> MakeImageOf(const FOMUIFillStyleUI& editor) const override {
        return NvxCui::SwatchPainter::CreateNewSwatch(editor.GetFountainFillMarkerColorSpec());
    }
};

void FOMUIFillStyleUI::InitMarkerColor() {
    gradient_->swatches = Framework::MakeImageList<ActiveMarkerImageList>(*this);
    gradient_->picker = &AddColorPicker([this] { return GetFountainFillMarkerColorSpec(); },
                                        [this](const Any& color) { SetFountainFillMarkerColor(color); });
}

void FOMUIFillStyleUI::StartStopSelection() {
    // Tests for a missing flag list, not for a missing selection: a list whose flags are all false
    // is kept as it is.
    if (!gradient_->selection.stops.empty()) return;
    gradient_->selection.Reset(Count(ReadStops()));
    UpdateListeners(
        L"HasFountainFillSelection,HasFountainFillMidpointSelection,FountainFillMidpointSelection,"
        L"FountainFillSelection");
}

Any FOMUIFillStyleUI::GetFountainFillSelection() const { return Any(gradient_->selection.stops); }

void FOMUIFillStyleUI::SetFountainFillSelection(const Any& bits) {
    gradient_->selection.stops = any_cast<std::vector<bool>>(bits);
    // Selecting stops also switches the data source to a fountain fill. There may be no data
    // source to find, hence the test.
    if (auto* assets = FindDataSource<FillDS>(*this)) assets->SetHbxFillType(HbxFillType::Fountain);
    // The marker values are refreshed before the listeners hear of the selection, so controls that
    // respond find values that match it.
    UpdateMarkerProperties(true);
    UpdateListeners(
        L"HasFountainFillSelection,HasFountainFillMidpointSelection,FountainFillSelection,FountainFillModeEnabled,"
        L"FountainFillMarkerTransparencyAmbiguous");
}

Any FOMUIFillStyleUI::GetFountainFillMidpointSelection() const { return Any(gradient_->selection.midpoints); }

void FOMUIFillStyleUI::SetFountainFillMidpointSelection(const Any& bits) {
    gradient_->selection.midpoints = any_cast<std::vector<bool>>(bits);
    UpdateMarkerProperties(true);
    UpdateListeners(
        L"HasFountainFillSelection,HasFountainFillMidpointSelection,FountainFillMidpointSelection,"
        L"FountainFillModeEnabled");
}

int FOMUIFillStyleUI::GetHasFountainFillSelection() const { return AnySet(gradient_->selection.stops); }

int FOMUIFillStyleUI::GetHasFountainFillMidpointSelection() const { return AnySet(gradient_->selection.midpoints); }

int FOMUIFillStyleUI::GetFountainFillModeEnabled() const {
    const std::vector<bool>& stops = gradient_->selection.stops;
    // True when the first selected stop is not the last one. With three stops, selecting the first
    // gives 0 < 2, the last gives 2 < 2, and none gives 3 < 2. The signed size keeps an empty list
    // false, as 0 < -1.
    return GetHasFountainFillMidpointSelection() ||
           std::find(stops.begin(), stops.end(), true) - stops.begin() < std::ssize(stops) - 1;
}

ClrBlendMode FOMUIFillStyleUI::GetFountainFillBlendMode() const { return gradient_->values.blendMode; }

void FOMUIFillStyleUI::SetFountainFillBlendMode(ClrBlendMode mode) {
    if (std::exchange(gradient_->values.blendMode, mode) == mode) return;
    WriteToStops(eMarkerTypes::BlendMode);
    UpdateListeners(L"FountainFillMode,FountainFillModeAmbiguous,FountainFillPreviewImage");
    UpdateListeners(L"FountainFillModeStr");
}

CLR_COLORSPEC FOMUIFillStyleUI::GetFountainFillMarkerColorSpec() const { return gradient_->values.color; }

void FOMUIFillStyleUI::SetFountainFillMarkerColor(const Any& color) {
    // Unlike the other setters this has no early return for an equal value, so picking the colour
    // already shown still writes it to the selected stops, which matters when their colours
    // differ.
    gradient_->values.color = any_cast<CLR_COLORSPEC>(color);
    WriteToStops(eMarkerTypes::Color);
    UpdateListeners(L"MarkerColorImageList,ActiveMarkerID,ActiveMarkerItem");
    UpdateListeners(L"FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage");
}

Any FOMUIFillStyleUI::GetFountainFillColorContextAsAny() const { return gradient_->picker->GetDataContextAsAny(); }

Framework::ImageList FOMUIFillStyleUI::GetMarkerColorImageList() const { return gradient_->swatches; }

WXmlNode FOMUIFillStyleUI::GetActiveMarkerItem() const {
    return NvxCui::SwatchImageList::GenerateUniqueItem(WXmlDoc(kEditorLayout));
}

int FOMUIFillStyleUI::GetPopupColorPickerDropped() const { return gradient_->pickerDropped; }

void FOMUIFillStyleUI::SetPopupColorPickerDropped(const int& dropped) {
    if (std::exchange(gradient_->pickerDropped, dropped) == dropped) return;
    // Runs on opening and on closing alike, as either one changes the stored state.
    gradient_->picker->UpdateColor();
    UpdateListeners(L"PopupColorPickerDropped");
}

int FOMUIFillStyleUI::GetFountainFillMarkerPosition() const { return gradient_->values.position; }

void FOMUIFillStyleUI::SetFountainFillMarkerPosition(const int& position) {
    if (position == gradient_->values.position) return;
    // Entered values are held to the strip, so -5 becomes 0. A refresh must pass unclamped, or the
    // placeholder -1 would turn into a real position 0.
    gradient_->values.position = gradient_->refreshing ? position : std::clamp(position, 0, kStripEnd);
    // If both a stop and a midpoint are selected, the stop is the one that moves.
    WriteToStops(GetHasFountainFillSelection() ? eMarkerTypes::Position : eMarkerTypes::Midpoint);
    UpdateListeners(L"FountainFillMarkerPosition,GradientEditorPreviewImage,GradientEditorMarkers");
}

int FOMUIFillStyleUI::GetFountainFillMarkerTransparency() const {
    return isTransparency_ ? gradient_->values.darkness : gradient_->values.transparency;
}

void FOMUIFillStyleUI::SetFountainFillMarkerTransparency(const int& percent) {
    // In a transparency editor this property is another view of the darkness value, so the other
    // setter does the storing and writing.
    if (isTransparency_) {
        SetFountainTransparencyMarker(percent);
    } else {
        if (std::exchange(gradient_->values.transparency, percent) == percent) return;
        WriteToStops(eMarkerTypes::Opacity);
    }
    UpdateListeners(L"FountainFillMarkerTransparency");
}

int FOMUIFillStyleUI::GetFountainTransparencyMarker() const { return gradient_->values.darkness; }

void FOMUIFillStyleUI::SetFountainTransparencyMarker(const int& percent) {
    // With mixed stops the value shown need not be that of each one, so entering the same number
    // again must still be written to level them.
    if (std::exchange(gradient_->values.darkness, percent) == percent && !gradient_->darknessMixed) return;
    WriteToStops(eMarkerTypes::GrayLevel);
    UpdateListeners(L"FountainTransparencyMarker");
}

int FOMUIFillStyleUI::GetFountainFillMarkerColorAmbiguous() const { return gradient_->colorMixed; }

int FOMUIFillStyleUI::GetFountainFillMarkerTransparencyAmbiguous() const {
    // A mixed flag counts only while a stop is selected, so a change of stop selection must
    // announce this property too.
    return gradient_->transparencyMixed && GetHasFountainFillSelection();
}

int FOMUIFillStyleUI::GetFountainTransparencyMarkerAmbiguous() const { return gradient_->darknessMixed; }

void FOMUIFillStyleUI::SetMixedFlag(bool& flag, bool mixed, const wchar_t* name) {
    if (std::exchange(flag, mixed) != mixed) UpdateListeners(name);
}

void FOMUIFillStyleUI::SetFountainFillMarkerColorAmbiguous(bool mixed) {
    SetMixedFlag(gradient_->colorMixed, mixed, L"FountainFillMarkerColorAmbiguous");
}

void FOMUIFillStyleUI::SetFountainFillMarkerTransparencyAmbiguous(bool mixed) {
    SetMixedFlag(gradient_->transparencyMixed, mixed, L"FountainFillMarkerTransparencyAmbiguous");
}

void FOMUIFillStyleUI::SetFountainTransparencyMarkerAmbiguous(bool mixed) {
    SetMixedFlag(gradient_->darknessMixed, mixed, L"FountainTransparencyMarkerAmbiguous");
}

// Derived values are placeholders, or rounded, or grey. Written back they could only spoil the stops.
void FOMUIFillStyleUI::UpdateMarkerProperties(bool) {
    // For other fill types the stored marker values stay as they were, but the enabled states are
    // still announced.
    if (GetIsFountainFill()) ShowSelectedStops();
    UpdateListeners(L"FountainTransparencyMarkerEnabled,FountainFillMarkerTransparencyEnabled");
}

void FOMUIFillStyleUI::ShowSelectedStops() {
    const Stops stops = ReadStops();
    // A list shorter than the stops is replaced by one with nothing selected. The setter comes
    // back into this method once, and the sizes then match, so it goes no deeper.
    if (stops.GetSize() > gradient_->selection.stops.size())
        SetFountainFillSelection(Any(std::vector<bool>(stops.GetSize())));
    const SelectedValues selected = ReadSelected(stops, gradient_->selection);
    const CLR_COLORSPEC color = selected.color.Or({});

    // While this is held WriteToStops does nothing, so the setters below update values and
    // listeners without altering the fill, even if a listener sets a value in response.
    const Raised refreshing(gradient_->refreshing);
    SetFountainFillMarkerColorAmbiguous(selected.color.mixed);
    SetFountainFillMarkerColor(Any(color));
    SetFountainFillMarkerPosition(selected.position.Or(kNoValue));
    SetFountainFillMarkerTransparencyAmbiguous(selected.opacity.mixed);
    SetFountainFillMarkerTransparency(selected.opacity.first ? TransparencyOfLevel(*selected.opacity.first) : kNoValue);
    // Darkness is derived from the colour, so it is mixed whenever the colour is. The flag goes
    // first because the darkness setter consults it.
    SetFountainTransparencyMarkerAmbiguous(selected.color.mixed);
    // In a transparency editor the call above has put the opacity figure into the darkness value,
    // and the next call replaces it with the grey one. If that takes it from 0 to 40, listeners
    // must be told again.
    const int shown = GetFountainFillMarkerTransparency();
    SetFountainTransparencyMarker(TransparencyOfLevel(GrayLevelOf(color)));
    // In a transparency editor the two are one value, which a bound control has just read too early.
    if (GetFountainFillMarkerTransparency() != shown) UpdateListeners(L"FountainFillMarkerTransparency");
    // With no blend mode to show, the current one is passed back in and the setter returns at
    // once.
    SetFountainFillBlendMode(selected.blendMode.Or(GetFountainFillBlendMode()));
}

void FOMUIFillStyleUI::WriteToStops(eMarkerTypes type) {
    if (!gradient_->refreshing) UpdateFFStyleFromMarker(type);
}

void FOMUIFillStyleUI::UpdateFFStyleFromMarker(eMarkerTypes type) {
    Stops stops = ReadStops();
    if (!WriteSelected(stops, gradient_->selection, type, gradient_->values)) return;

    // Moving the stop at 30 in 0, 30, 60, 100 to 80 gives 0, 80, 60, 100, which must be sorted to
    // 0, 60, 80, 100. The old flags would then mark 60, so a new list marks the stop found at the
    // moved position, index 2, and no other.
    if (type == eMarkerTypes::Position && !IsAscending(stops)) {
        stops.SortByIndex();
        std::vector<bool> moved(stops.GetSize());
        moved[FindStop(stops, std::clamp(gradient_->values.position, 0, kStripEnd), 0)] = true;
        SetFountainFillSelection(Any(std::move(moved)));
    }
    ApplyStops(std::move(stops));
}
