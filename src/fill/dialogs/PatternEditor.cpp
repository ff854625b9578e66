/*
 * Runs the modal pattern editor and puts the painted pattern into a two-colour fill.
 * CreatePatternAndReplaceFill loads the fill's bitmap into the data source, runs the dialog and,
 * after OK, registers the grid with the bitmap manager. During the run the host's markers stand in
 * for the mouse: OnNewMarker starts a stroke, ConstrainMarker carries it on, and both paint
 * straight into the grid inside the image; OnCommitMarker ends it. The data source is looked up by
 * name and may have served an earlier run, so InitializeData has to come before each one.
 */
#include "PatternEditor.h"

#include <NvxFOMUI/Functions.h>
#include <NvxHost/core/Text.h>
#include <NvxHost/messages/Messages.h>

#include "DataSources.h"

using fomui::PatternGrid;
using Framework::Marker;
using Framework::Modifier;
using NvxUtils::Any;
using NvxUtils::String::IntFromString;

namespace {

constexpr WCmnUI_Guid kPatternDialog(L"3dae01a0-6c1f-42bf-a1bc-639536369e06");
constexpr const wchar_t* kGridImageKey = L"HatchFill";

// Not-a-number gives 0.
double OntoCanvas(double fraction) { return fraction > 0 ? std::min(fraction, 1.0) : 0; }

}  // namespace

// The host may bind its controls before the first run.
CreatePatternDialogDS::CreatePatternDialogDS() { InitializeData({}); }

void CreatePatternDialogDS::FillDataSourceMap() {
    using Editor = CreatePatternDialogDS;
    // UpdateListeners gets these same names as plain strings, several to a call with commas
    // between. Renaming a property here means renaming it there too, or its listeners no longer
    // hear of changes.
    AddReadOnlyProperty(this, L"NewMarkerHandler", &Editor::GetNewMarkerHandler);
    AddReadOnlyProperty(this, L"ConstraintEnforcer", &Editor::GetConstraintEnforcer);
    AddReadOnlyProperty(this, L"ImageList", &Editor::GetImageList);
    AddReadOnlyProperty(this, L"PreviewImage", &Editor::GetPreviewImage);
    AddProperty(this, L"Markers", &Editor::GetMarkers, &Editor::SetMarkers);
    AddProperty(this, L"SelectedMarkers", &Editor::GetSelectedMarkers, &Editor::SetSelectedMarkers);
    AddProperty(this, L"BitmapSize", &Editor::GetBitmapSize, &Editor::SetBitmapSize);
    AddProperty(this, L"PenSize", &Editor::GetPenSize, &Editor::SetPenSize);
    AddCommand(this, L"OnCommitMarker", &Editor::OnCommitMarker);
    AddCommand(this, L"DlgOk", &Editor::DlgOk);
    AddCommand(this, L"DlgCancel", &Editor::DlgCancel);
    AddCommand(this, L"DlgHelp", &Editor::DlgHelp);
}

void CreatePatternDialogDS::InitializeData(const HBX_FILL& fill) {
    // A new image also puts the pen back to size 1 and the ink to black. It must go into the list
    // under the old key, because GetPreviewImage hands out only that key.
    image_ = Framework::MakeImage<fomui::PatternFillImage>();
    image_->grid = PatternGrid::FromBlock(fill.monoBitmap.bitmap).value_or(PatternGrid());
    images_->SetItem(kGridImageKey, image_.get());
    bitmapSize_ = std::to_wstring(image_->grid.GetSize());
    penSize_ = std::to_wstring(image_->penSize);

    // Neither the OK of the last run nor a press that it left unreleased may count in this one.
    result_ = Result::Undecided;
    // The exchange empties pendingMarker_ as well; left set, it would make OnNewMarker refuse the
    // first press of this run.
    if (const auto pending = std::exchange(pendingMarker_, std::nullopt)) {
        std::erase_if(markers_, [&](const Marker& marker) { return marker.id == *pending; });
        selection_.erase(*pending);
    }
}

Any CreatePatternDialogDS::GetNewMarkerHandler() {
    return Any(Framework::NewMarkerHandler(this, &CreatePatternDialogDS::OnNewMarker));
}

Any CreatePatternDialogDS::GetConstraintEnforcer() {
    return Any(Framework::ConstraintEnforcer(this, &CreatePatternDialogDS::ConstrainMarker));
}

NvxStringT CreatePatternDialogDS::GetPreviewImage() const { return kGridImageKey; }

void CreatePatternDialogDS::SetMarkers(const Any& markers) {
    markers_ = NvxUtils::any_cast<Framework::Markers>(markers);
}

void CreatePatternDialogDS::SetSelectedMarkers(const Any& selection) {
    selection_ = NvxUtils::any_cast<Framework::MarkerSelection>(selection);
}

void CreatePatternDialogDS::SetBitmapSize(const NvxStringT& text) {
    const std::optional<PatternGrid> blank = PatternGrid::OfSize(IntFromString(text));
    // Setting the size wipes the drawing, so the same text again must do nothing. With "32" shown,
    // "64" gives an empty grid of 64, while "20" is no grid size and changes neither text nor
    // grid.
    if (!blank || text == bitmapSize_) return;
    bitmapSize_ = text;
    image_->grid = *blank;
    UpdateListeners(L"BitmapSize,PreviewImage");
}

void CreatePatternDialogDS::SetPenSize(const NvxStringT& text) {
    if (text == penSize_) return;
    penSize_ = text;
    // There is no range check here: PatternGrid::Paint ignores a pen below 1 and clips a large one
    // to the grid.
    image_->penSize = IntFromString(text);
    UpdateListeners(L"PenSize");
}

bool CreatePatternDialogDS::OnNewMarker(double x, double y, Modifier modifier) {
    if (modifier != Modifier::LeftButton && modifier != Modifier::RightButton) return false;
    // The ink changes before the test for a pending press, so pressing the other button in
    // mid-stroke recolours the rest of that stroke without adding a second marker.
    image_->ink = modifier == Modifier::RightButton ? PatternGrid::Ink::White : PatternGrid::Ink::Black;
    if (pendingMarker_) return false;

    // Remembered by id, not by position or address, because SetMarkers can replace the whole
    // collection during the stroke.
    pendingMarker_ = markers_.emplace_back(Marker::Create(x, y)).id;
    PaintAt(x, y);
    UpdateListeners(L"Markers,PreviewImage");
    return true;
}

// Each proposed position is pulled onto the canvas and then painted, so a drag to x = 1.2 paints
// at 1.0. Cells between two proposals are not filled in.
void CreatePatternDialogDS::ConstrainMarker(const Marker&, Marker& proposed) {
    proposed.x = OntoCanvas(proposed.x);
    proposed.y = OntoCanvas(proposed.y);
    PaintAt(proposed.x, proposed.y);
    UpdateListeners(L"PreviewImage");
}

void CreatePatternDialogDS::OnCommitMarker() {
    // The paint is already in the grid, so the markers can go. Resetting pendingMarker_ lets the
    // next press begin a stroke.
    markers_.clear();
    selection_.clear();
    pendingMarker_.reset();
    UpdateListeners(L"Markers");
}

void CreatePatternDialogDS::PaintAt(double x, double y) { image_->grid.Paint(x, y, image_->penSize, image_->ink); }

void CreatePatternDialogDS::DlgHelp() { UTLShowHelp(L"IDDH_PATTERN_MODAL"); }

int CreatePatternAndReplaceFill(HBX_FILL* fill) {
    if (!fill || !IsTwoColor(fill->type)) return 0;
    auto* editor = dynamic_cast<CreatePatternDialogDS*>(NvxComponent::GetAppInterface()->GetDataContext().GetDataSource(
        CreatePatternDialogDS::GetRegisteredDataSourceName()));
    if (!editor) return 0;

    editor->InitializeData(*fill);
    // The layout closes this dialog as it sees fit, so only the data source knows which button was pressed.
    fomui::RunDialog(*editor, kPatternDialog);
    // Undecided counts as a refusal too: closing the dialog without either button leaves the fill
    // as it was.
    if (!editor->IsConfirmed()) return 0;

    const NvxUtl::OwnedBlock block = editor->GetGrid().ToBlock();
    FOMMonoBmpMgr& manager = FOMMonoBmpMgr::GetInst();
    // A missing block becomes -1, so that the one test below covers both failures before the fill
    // is touched.
    const int index = block ? manager.AddBitmap(block.get()) : -1;
    if (index < 0) return 0;
    fill->monoBitmap.bitmap = manager.GetBitmap(index);
    return 1;
}
