#include <NvxFOMUI/ArrowheadEditor.h>

#include <NvxHost/math/Curves.h>
#include <NvxHost/messages/Messages.h>

#include <optional>

#include "ArrowheadCanvas.h"
#include "DataSources.h"

using namespace fomui;
using Framework::Marker;
using NvxMath::Saturate;
using NvxUtils::Any;

namespace {

constexpr WCmnUI_Guid kEditArrowheadDialog(L"badfa375-e8a2-ccb7-4593-aa283df3e494");

constexpr POINT kFrameInset{14, 15};
// The scale handles stand as far off the shape as this pixel lies from the frame's left edge.
constexpr POINT kHandleGapPixel{5, 5};
constexpr int kProbeReach = 4;

std::int32_t Minus(std::int32_t a, std::int32_t b) { return Saturate(std::int64_t{a} - b); }

std::int32_t Distance(std::int32_t a, std::int32_t b) { return Minus(std::max(a, b), std::min(a, b)); }

// A list that the host has written may be shorter than one built here.
std::span<Marker> AllButLast(std::span<Marker> markers, std::size_t count) {
    return markers.first(markers.size() - std::min(count, markers.size()));
}

template <class T>
std::span<T> ScaleHandles(std::span<T> markers) {
    return markers.last(std::min<std::size_t>(kHandleCount, markers.size()));
}

}  // namespace

EditArrowheadDS::EditArrowheadDS() : images_(Framework::MakeImageList<EditArrowheadImageList>(*this)) {}

void EditArrowheadDS::FillDataSourceMap() {
    using Self = EditArrowheadDS;
    AddProperty(this, L"4XZoom", &Self::Get4XZoom, &Self::Set4XZoom);
    AddReadOnlyProperty(this, L"ImageList", &Self::GetImageList);
    AddProperty(this, L"ArrowheadMarkers", &Self::GetArrowheadMarkers, &Self::SetArrowheadMarkers);
    AddProperty(this, L"SelectedMarkers", &Self::GetSelectedMarkers, &Self::SetSelectedMarkers);
    AddReadOnlyProperty(this, L"ConstraintEnforcer", &Self::GetConstraintEnforcer);

    AddCommand(this, L"OnCommitMarker", &Self::OnCommitMarker);
    AddCommand(this, L"OnXReflect", &Self::OnXReflect);
    AddCommand(this, L"OnYReflect", &Self::OnYReflect);
    AddCommand(this, L"OnXCenter", &Self::OnXCenter);
    AddCommand(this, L"OnYCenter", &Self::OnYCenter);
    AddCommand(this, L"OnOk", &Self::OnOk);
    AddCommand(this, L"OnHelp", &Self::OnHelp);
}

bool EditArrowheadDS::ShowEditArrowhead(HMEM arrowhead) {
    arrowhead_ = arrowhead;
    return RunDialog(*this, kEditArrowheadDialog) && okSucceeded_;
}

void EditArrowheadDS::OnOk() {
    okSucceeded_ = true;
    CloseDialog(*this, kEditArrowheadDialog, IUserInterfaceMgr::kOk);
}

void EditArrowheadDS::OnHelp() { HelpUtils::ShowHelp(HelpUtils::kShowTopic, L"IDDH_ARROWHEAD_MODAL"); }

void EditArrowheadDS::SetDC(__OQIDC* dc) {
    const bool markersWereWaiting = frameSet_ && !dc_;
    dc_ = dc ? dc->weak_from_this().lock() : nullptr;
    // A record that is not shared may end with the caller's draw; a copy holds its surface.
    if (dc && !dc_) dc_ = std::make_shared<__OQIDC>(*dc);
    if (dc_ && markersWereWaiting) RefreshMarkers();
}

void EditArrowheadDS::SetFrameRect(CRect rect) {
    if (std::exchange(frameSet_, true)) return;
    frame_ = {Minus(kFrameInset.x, rect.left), Minus(kFrameInset.y, rect.top), rect.right, rect.bottom};
    RefreshMarkers();
}

void EditArrowheadDS::Set4XZoom(const int& on) {
    if (std::exchange(zoom_, on) != on) RefreshMarkers();
}

Any EditArrowheadDS::GetArrowheadMarkers() const { return Any(markers_); }

void EditArrowheadDS::SetArrowheadMarkers(const Any& markers) {
    markers_ = NvxUtils::any_cast<Framework::Markers>(markers);
    UpdateListeners(L"ArrowheadMarkers");
}

void EditArrowheadDS::RefreshMarkers() {
    SetArrowMarkers();
    UpdateListeners(L"ArrowheadMarkers");
}

void EditArrowheadDS::SetArrowMarkers() {
    const LockedArrowhead arrow(arrowhead_);
    if (!arrow || !dc_) return;
    const ArrowheadMapping mapping(*this);
    markers_.clear();

    std::optional<POINT> firstNode;
    for (std::size_t i = 0; i < arrow.points.size(); ++i) {
        const POINT point = arrow.points[i];
        const NodeKind kind = KindOfNode(arrow.nodeTypes[i]);
        if (kind == NodeKind::Move && !firstNode) firstNode = point;
        const bool closesFigure = kind == NodeKind::Line && point == firstNode;
        if (kind != NodeKind::Control && !closesFigure) AddMarker(mapping.ToDevice(point));
    }

    const POINT lineEnd = mapping.ToDevice({Minus(0, arrow->lineOffset), 0});
    AddMarker({Minus(lineEnd.x, frame_.left), lineEnd.y});
    SetOutlineArrowMarkers(NvxMath::GetPointsBBox(arrow.points));
}

void EditArrowheadDS::SetOutlineArrowMarkers(const RECT& bounds) {
    const ArrowheadMapping mapping(*this);
    const POINT from = mapping.ToLogical({frame_.left, frame_.left});
    const POINT to = mapping.ToLogical(kHandleGapPixel);
    const CSize gap{Distance(from.x, to.x), Distance(from.y, to.y)};

    handleIds_.clear();
    for (int handle = 0; handle < kHandleCount; ++handle) {
        handleIds_.push_back(AddMarker(mapping.ToDevice(HandlePlace(handle, bounds, gap))).id);
    }
}

const Marker& EditArrowheadDS::AddMarker(POINT pixel) {
    return markers_.emplace_back(Marker::Create(Fraction(pixel.x, frame_.right), Fraction(pixel.y, frame_.bottom),
                                                /*movable=*/true, /*hidden=*/false));
}

POINT EditArrowheadDS::PixelOf(const Marker& marker) const {
    return {NvxMath::Round(frame_.right * marker.x), NvxMath::Round(frame_.bottom * marker.y)};
}

Any EditArrowheadDS::GetSelectedMarkers() const { return Any(selection_); }

void EditArrowheadDS::SetSelectedMarkers(const Any& selection) {
    selection_ = NvxUtils::any_cast<Framework::MarkerSelection>(selection);
    const auto picked =
        std::ranges::find_if(markers_, [&](const Marker& each) { return selection_.contains(each.id); });
    if (picked != markers_.end() && dc_) {
        BeginDrag(*picked);
        UpdateListeners(L"ArrowheadMarkers");
    }
    UpdateListeners(L"SelectedMarkers");
}

void EditArrowheadDS::BeginDrag(const Marker& marker) {
    const POINT at = oldPosition_ = newPosition_ = PixelOf(marker);
    selectedId_ = marker.id;

    // Upside down, so that it is the right way up in the arrowhead's units.
    const CRect probe{Minus(at.x, kProbeReach), Minus(at.y, -kProbeReach), Minus(at.x, -kProbeReach),
                      Minus(at.y, kProbeReach)};
    if (IsSelectedArrowNode(probe)) {
        drag_ = Drag::Arrow;
        UpdateArrowMarkers(true);
    } else if (IsSelectedOutlineNodes()) {
        drag_ = Drag::Scale;
        UpdateNodeMarkers(true);
    } else {
        drag_ = Drag::Line;
    }
}

bool EditArrowheadDS::IsSelectedArrowNode(CRect probe) const {
    const RECT area = ArrowheadMapping(*this).ToLogical(probe);
    const LockedArrowhead arrow(arrowhead_);
    for (std::size_t i = 0; i < arrow.points.size(); ++i) {
        if (KindOfNode(arrow.nodeTypes[i]) != NodeKind::Control && PtInRect(area, arrow.points[i])) return true;
    }
    return false;
}

bool EditArrowheadDS::IsSelectedOutlineNodes() const {
    return std::ranges::count(ScaleHandles(std::span(markers_)), selectedId_, &Marker::id) > 0;
}

void EditArrowheadDS::UpdateNodeMarkers(bool hidden) {
    for (Marker& handle : ScaleHandles(std::span(markers_))) handle.hidden = hidden;
}

void EditArrowheadDS::UpdateArrowMarkers(bool hidden) {
    for (Marker& node : AllButLast(markers_, 1 + kHandleCount)) {
        if (node.id == selectedId_) node.hidden = hidden;
    }
}

Any EditArrowheadDS::GetConstraintEnforcer() {
    return Any(Framework::ConstraintEnforcer(this, &EditArrowheadDS::ConstrainMarker));
}

void EditArrowheadDS::ConstrainMarker(const Marker&, Marker& proposed) {
    if (drag_ != Drag::None) newPosition_ = PixelOf(proposed);
}

template <class Change>
void EditArrowheadDS::ChangeShape(Change change) {
    {
        const LockedArrowhead arrow(arrowhead_);
        if (!arrow) return;
        change(arrow);
    }
    RefreshMarkers();
}

void EditArrowheadDS::OnCommitMarker() {
    if (dc_) ChangeShape([this](const LockedArrowhead& arrow) { EndDrag(arrow); });
}

void EditArrowheadDS::EndDrag(const LockedArrowhead& arrow) {
    const ArrowheadMapping mapping(*this);
    const RECT bounds = NvxMath::GetPointsBBox(arrow.points);
    const Drag drag = std::exchange(drag_, Drag::None);

    if (drag == Drag::Arrow) {
        UTLTransformPoint(arrow.points, DraggedMove(*this, mapping, bounds));
        UpdateArrowMarkers(false);
    } else if (drag == Drag::Scale) {
        const Scaling scaling = DraggedScaling(*this, mapping, bounds);
        oldPosition_ = scaling.reference;
        for (POINT& point : arrow.points) point = scaling.Apply(point);
        UpdateNodeMarkers(false);
    } else if (drag == Drag::Line) {
        arrow->lineOffset = -std::clamp(mapping.ToLogical(newPosition_).x, -HBX_ARROWHEAD::kReach, 0);
    }
}

int EditArrowheadDS::GetArrowHeadOutlineNode(RECT bounds) {
    int handle = static_cast<int>(handleIds_.size()) - 1;
    while (handle >= 0 && handleIds_[handle] != selectedId_) --handle;
    if (IsHandle(handle)) oldPosition_ = HandlePoint(handle, bounds);
    return handle;
}

POINT EditArrowheadDS::GetScaleReference(int handle, RECT bounds) const { return ScaleReference(handle, bounds); }

void EditArrowheadDS::CalculateScalingFactors(CPoint position, double& sx, double& sy, int handle, RECT bounds) const {
    const Scaling scaling = ScaleByHandle(handle, bounds, oldPosition_, position);
    sx = scaling.sx;
    sy = scaling.sy;
}

void EditArrowheadDS::OnXReflect() { Reflect(&POINT::x); }

void EditArrowheadDS::OnYReflect() { Reflect(&POINT::y); }

void EditArrowheadDS::OnXCenter() { Center(&POINT::x); }

void EditArrowheadDS::OnYCenter() { Center(&POINT::y); }

void EditArrowheadDS::Reflect(std::int32_t POINT::*axis) {
    ChangeShape([axis](const ArrowShape& shape) {
        for (POINT& point : shape.points) point.*axis = Minus(0, point.*axis);
    });
}

void EditArrowheadDS::Center(std::int32_t POINT::*axis) {
    ChangeShape([axis](const ArrowShape& shape) {
        const POINT middle = MiddleOf(NvxMath::GetPointsBBox(shape.points));
        for (POINT& point : shape.points) point.*axis = Minus(point.*axis, middle.*axis);
    });
}
