/*
 * Lets the user set a fountain fill's direction or centre by dragging a marker over its preview. A
 * press copies the style's fountain into `dragged`, each constrained move reshapes that copy, and
 * the commit writes the result to the style through the ordinary setters. In between, the
 * preview's listeners are told to redraw.
 */
#include "State.h"

using Framework::Marker;
using NvxUtils::Any;
using NvxUtils::any_cast;

Any FOMUIFillStyleUI::GetFountainFillMarkers() const { return Any(fountain_->preview.markers); }

void FOMUIFillStyleUI::SetFountainFillMarkers(const Any& markers) {
    fountain_->preview.markers = any_cast<Framework::Markers>(markers);
    UpdateListeners(L"FountainFillPreviewImage,FountainFillMarkers");
}

Any FOMUIFillStyleUI::GetFountainFillSelectedMarkers() const { return Any(fountain_->preview.selected); }

void FOMUIFillStyleUI::SetFountainFillSelectedMarkers(const Any& selection) {
    fountain_->preview.selected = any_cast<Framework::MarkerSelection>(selection);
}

Any FOMUIFillStyleUI::GetFountainFillNewMarkerHandler() {
    return Any(Framework::NewMarkerHandler(this, &FOMUIFillStyleUI::OnNewFountainFillMarker));
}

Any FOMUIFillStyleUI::GetFountainFillConstraintEnforcer() {
    return Any(Framework::ConstraintEnforcer(this, &FOMUIFillStyleUI::ConstrainFountainFillMarker));
}

bool FOMUIFillStyleUI::OnNewFountainFillMarker(double x, double y, Framework::Modifier modifier) {
    if (!fomui::IsPress(modifier)) return false;
    fountain_->dragged = ReadFountain();
    fountain_->dragging = true;
    fountain_->preview.markers.push_back(Marker::Create(x, y));
    UpdateListeners(L"FountainFillPreviewImage,FountainFillMarkers");
    // Applied at once, so that a click without any move already counts as a choice.
    UpdateFountainFillWithMarkerPos(x, y);
    return true;
}

void FOMUIFillStyleUI::ConstrainFountainFillMarker(const Marker&, Marker& proposed) {
    UpdateFountainFillWithMarkerPos(proposed.x, proposed.y);
}

// The marker's y grows downwards, the fountain's upwards.
void FOMUIFillStyleUI::UpdateFountainFillWithMarkerPos(double x, double y) {
    HBX_FOUNTAINFILL& fountain = fountain_->dragged;
    if (fountain.GetType() == ClrFountainFillType::Linear) {
        // The angle is taken at the centre, from the ray that points right to the one through the
        // marker.
        fountain.SetAngle(-NvxMath::DRAWANGLE::GetFineAngle({0.5, 0.5}, {0.6, 0.5}, {x, y}));
    } else {
        // Offsets are percentages from the centre: a marker at (0.75, 0.25) gives 25 and 25.
        fountain.SetCenterOffsetX(NvxMath::Round((x - 0.5) * 100));
        fountain.SetCenterOffsetY(NvxMath::Round((y - 0.5) * -100));
    }
    UpdateListeners(L"FountainFillPreviewImage");
}

void FOMUIFillStyleUI::OnCommitFountainFillMarker() {
    fountain_->dragging = false;
    // Without exactly one marker no drag is to be committed, and `dragged` may be left over from
    // an earlier one.
    if (fountain_->preview.markers.size() == 1) {
        const HBX_FOUNTAINFILL& fountain = fountain_->dragged;
        if (fountain.GetType() == ClrFountainFillType::Linear) {
            SetFillAngle(static_cast<double>(fountain.GetAngle()) / NvxMath::kFineDegree);
        } else {
            const NvxMath::Vector origin = fountain.GetOrigin();
            SetFountainFillXCenterOffset(origin.x * 100);
            SetFountainFillYCenterOffset(origin.y * 100);
        }
    }
    fountain_->preview.markers.clear();
    UpdateListeners(L"FountainFillMarkers");
}
