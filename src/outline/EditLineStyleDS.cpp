#include <NvxFOMUI/LineStyleEditor.h>

#include <NvxHost/messages/Messages.h>
#include <NvxHost/resources/Resources.h>

#include "DashPattern.h"
#include "DataSources.h"
#include "LineStyleImages.h"

using namespace fomui;
using Framework::Marker;
using NvxUtils::Any;

namespace {

constexpr WCmnUI_Guid kEditLineStyleDialog(L"e707403c-0991-b08f-4690-52189d95ac1b");
constexpr PreviewItem kPreview{L"<EditLineStyleDS/>", L"f4f46642-923a-90ae-4c1e-11f6ae45f3c8"};
constexpr std::wstring_view kTooManyDashes = L"b06ab9c7-a2d9-46cb-b037-ea6f1c0e2c6e";
constexpr const wchar_t* kPreviewProperties = L"LinePreviewXmlItem,LinePreviewImage";

constexpr std::size_t kDraggerMarkers = 3;

}  // namespace

EditLineStyleDS::EditLineStyleDS()
    : pitch_(kCellPitch),
      draggerMargin_(kDraggerMargin),
      cells_(kMaxCells, Colors::Gap),
      lineImages_(Framework::MakeImageList<EditLineStyleImageList>(*this)),
      previewImages_(Framework::MakeImageList()) {}

void EditLineStyleDS::FillDataSourceMap() {
    using Self = EditLineStyleDS;
    AddReadOnlyProperty(this, L"LineImageList", &Self::GetLineImageList);
    AddProperty(this, L"LineMarkers", &Self::GetLineMarkers, &Self::SetLineMarkers);
    AddProperty(this, L"SelectedLineMarker", &Self::GetSelectedLineMarker, &Self::SetSelectedLineMarker);
    AddReadOnlyProperty(this, L"ConstraintEnforcer", &Self::GetConstraintEnforcer);
    AddReadOnlyProperty(this, L"NewMarkerHandler", &Self::GetNewMarkerHandler);
    AddReadOnlyProperty(this, L"LinePreviewXmlItem", &Self::GetLinePreviewXmlItem);
    AddReadOnlyProperty(this, L"LinePreviewImage", &Self::GetLinePreviewImage);
    AddReadOnlyProperty(this, L"EnableReplace", &Self::GetEnableReplace);

    AddCommand(this, L"OnCommitMarker", &Self::OnCommitMarker);
    AddCommand(this, L"OnAdd", &Self::OnAdd);
    AddCommand(this, L"OnReplace", &Self::OnReplace);
    AddCommand(this, L"OnCancel", &Self::OnCancel);
    AddCommand(this, L"OnHelp", &Self::OnHelp);
}

int EditLineStyleDS::ShowEditLineStyle(HBX_DOTDASHSPEC* record) {
    if (!record) return kCancelled;
    record_ = record;
    result_ = kCancelled;
    InitializeCellsColor();
    RunDialog(*this, kEditLineStyleDialog);
    record_ = nullptr;
    return result_;
}

void EditLineStyleDS::InitializeCellsColor() {
    enableReplace_ = record_->count != 0;
    if (!enableReplace_) {
        record_->count = 2;
        record_->lengths[0] = record_->lengths[1] = 1;
    }
    const std::vector<Colors> cells = ToCells(*record_);
    std::ranges::copy(cells, cells_.begin());
    cellCount_ = static_cast<int>(cells.size());
}

bool EditLineStyleDS::SaveEditLineStyle() {
    if (!record_) return false;
    const std::optional<DashRuns> runs = ToRuns(std::span(cells_).first(cellCount_));
    if (!runs) {
        NvxComponent::MessageMgr::ShowWarning(Framework::Resources::GetString(kTooManyDashes));
        return false;
    }
    std::ranges::copy(*runs, record_->lengths.begin());
    record_->count = static_cast<std::uint16_t>(runs->size());
    return true;
}

void EditLineStyleDS::SaveAndClose(int result) {
    if (!SaveEditLineStyle()) return;
    result_ = result;
    CloseDialog(*this, kEditLineStyleDialog, IUserInterfaceMgr::kOk);
}

void EditLineStyleDS::OnAdd() { SaveAndClose(kAdded); }

void EditLineStyleDS::OnReplace() { SaveAndClose(kReplaced); }

void EditLineStyleDS::OnCancel() {
    result_ = kCancelled;
    CloseDialog(*this, kEditLineStyleDialog, IUserInterfaceMgr::kCancel);
}

void EditLineStyleDS::OnHelp() { HelpUtils::ShowHelp(HelpUtils::kShowTopic, L"IDDH_OUTLN_DIALOG"); }

void EditLineStyleDS::SetDraggerPosition(int cells) { cellCount_ = std::clamp(cells, kMinCells, kMaxCells); }

void EditLineStyleDS::SetCellColors(std::vector<Colors> cells) {
    cells_ = std::move(cells);
    cells_.resize(kMaxCells, Colors::Gap);
}

WXmlNode EditLineStyleDS::GetLinePreviewXmlItem() const { return kPreview.MakeXml(); }

Framework::ImageList EditLineStyleDS::GetLinePreviewImage() {
    return kPreview.Show(previewImages_, Framework::MakeImage<StylePreviewImage>(*this));
}

void EditLineStyleDS::SetScaledValues(const WindowPainter::IMetrics& metrics) {
    pitch_ = metrics.ScaleX(kCellPitch);
    draggerMargin_ = metrics.ScaleX(kDraggerMargin);
}

void EditLineStyleDS::SetFrameRect(const CRect& rect) {
    if (frameSet_ && rect == frame_) return;
    frame_ = rect;
    frameSet_ = true;
    InitializeMarkers();
    UpdateListeners(L"LineMarkers");
}

void EditLineStyleDS::InitializeMarkers() {
    const int half = pitch_ / 2;
    const int middle = frame_.Height() / 2;
    const double pitch = pitch_;

    markers_.clear();
    for (int cell = 0; cell < kMaxCells; ++cell) {
        markers_.push_back(Marker::Create(Fraction(pitch * cell + half, frame_.Width()), 0.5));
    }
    for (const int y : {middle - half - draggerMargin_, middle, middle + half + draggerMargin_}) {
        markers_.push_back(Marker::Create(Fraction(pitch * cellCount_, frame_.Width()), Fraction(y, frame_.Height())));
    }
    UpdateListeners(L"LineMarkers");
}

Any EditLineStyleDS::GetLineMarkers() const { return Any(markers_); }

void EditLineStyleDS::SetLineMarkers(const Any& markers) {
    markers_ = NvxUtils::any_cast<Framework::Markers>(markers);
    UpdateListeners(L"LineMarkers");
}

// The first cell is always a dash and the last always a gap, so only those between can be pressed.
template <class Predicate>
void EditLineStyleDS::PressFirstCell(Predicate isHit) {
    for (int cell = 1; cell < cellCount_ - 1 && cell < std::ssize(markers_); ++cell) {
        if (!isHit(markers_[cell])) continue;
        cells_[cell] = Flipped(cells_[cell]);
        selectedCellPosition_ = markers_[cell];
        selectedCell_ = currentCell_ = cell;
        cellSelected_ = true;
        ForgetDrag();
        UpdateListeners(kPreviewProperties);
        return;
    }
}

void EditLineStyleDS::ForgetDrag() { dragPosition_.x = dragPosition_.y = -1; }

Any EditLineStyleDS::GetSelectedLineMarker() const { return Any(selection_); }

void EditLineStyleDS::SetSelectedLineMarker(const Any& selection) {
    if (markers_.empty()) return;
    selection_ = NvxUtils::any_cast<Framework::MarkerSelection>(selection);
    const auto isSelected = [this](const Marker& marker) { return selection_.contains(marker.id); };

    PressFirstCell(isSelected);
    const auto dragger = std::span(markers_).last(std::min(kDraggerMarkers, markers_.size()));
    if (!cellSelected_ && std::ranges::any_of(dragger, isSelected)) {
        draggerSelected_ = true;
        // Or a draw before the first step would send the dragger to a place where the pointer is not.
        ForgetDrag();
    }
    UpdateListeners(L"SelectedLineMarker");
}

Any EditLineStyleDS::GetNewMarkerHandler() {
    return Any(Framework::NewMarkerHandler(this, &EditLineStyleDS::OnNewMarker));
}

bool EditLineStyleDS::OnNewMarker(double x, double y, Framework::Modifier modifier) {
    if (modifier != Framework::Modifier::LeftButton && modifier != Framework::Modifier::DoubleClick) return false;
    const int width = frame_.Width();
    const int middle = frame_.Height() / 2;
    const auto isNear = [half = pitch_ / 2](double at, double centre) {
        return centre - half <= at && at < centre + half;
    };
    if (isNear(frame_.Height() * y, middle)) {
        PressFirstCell([&](const Marker& cell) { return isNear(width * x, width * cell.x); });
    }
    return false;
}

Any EditLineStyleDS::GetConstraintEnforcer() {
    return Any(Framework::ConstraintEnforcer(this, &EditLineStyleDS::ConstrainMarker));
}

void EditLineStyleDS::ConstrainMarker(const Marker&, Marker& proposed) {
    if (!draggerSelected_ && !cellSelected_) return;
    dragPosition_.x = frame_.right * proposed.x;
    dragPosition_.y = frame_.bottom * proposed.y;
    UpdateListeners(kPreviewProperties);
}

void EditLineStyleDS::OnCommitMarker() {
    if (std::exchange(cellSelected_, false)) {
        if (selectedCell_ < markers_.size()) {
            markers_[selectedCell_].x = selectedCellPosition_.x;
            markers_[selectedCell_].y = selectedCellPosition_.y;
        }
        ForgetDrag();
        currentCell_ = 0;
    } else if (std::exchange(draggerSelected_, false)) {
        InitializeMarkers();
        UpdateListeners(kPreviewProperties);
    }
    UpdateListeners(L"LineMarkers");
}
