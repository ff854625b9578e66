/*
 * Backs the dialog that sizes, shifts, turns and mirrors an arrowhead. ShowArrowheadAttributes
 * keeps the caller's pointers, InitializeData loads the fields from them, and the dialog edits
 * those fields through the properties bound in FillDataSourceMap. Setters store a value and name
 * the properties to refresh, and the preview is made from the fields. The caller's attributes stay
 * unchanged until OnOk, which writes them and may work the result into a preset.
 */
#include <NvxFOMUI/ArrowheadDialogs.h>

#include <NvxHost/messages/Messages.h>

#include "ArrowheadLibrary.h"
#include "ArrowheadPreviews.h"
#include "DataSources.h"
#include "Preview.h"

using namespace fomui;

namespace {

constexpr WCmnUI_Guid kArrowheadAttributesDialog(L"248c808e-79af-4285-4f3f-201f393ea678");
constexpr PreviewItem kPreview{L"<ArrowheadAttributesDS/>", L"e78938ac-e5a8-1d99-4ebc-54cf3db27753"};

constexpr int kMaxOffset = 2000;
constexpr int kMaxRotation = 360;

// A stored size of 0 stands for the arrowhead's own size, and a negative one counts by its
// magnitude: -500 gives 500. The magnitude is taken in 64 bits because the lowest 32-bit value has
// no positive counterpart; Saturate brings 2147483648 back into range.
double DisplaySize(std::int32_t stored, std::int32_t own, std::int32_t outlineWidth) {
    const std::int32_t size = stored ? NvxMath::Saturate(std::abs(std::int64_t{stored})) : own;
    return HBX_ARROWATTRIB::AdjustSizeForOutline(size, outlineWidth, true);
}

// Answers the library's new entry, or null.
HMEM AddPreset(const ArrowShape& shape, const MATRIX& matrix, const NvxStringT& name) {
    // The transformation is applied to a copy, so the source arrowhead keeps its points.
    std::vector<POINT> points(shape.points.begin(), shape.points.end());
    UTLTransformPoint(points, matrix);
    const NvxUtl::OwnedBlock preset(ARRCreateArrowHead(points, shape.nodeTypes));
    if (!preset || !ARRSetArrowheadName(preset.get(), name) || !ARRAddArrowhead(preset.get())) return nullptr;
    // The block made here is owned by this function, so the caller needs the library's handle
    // instead.
    return LibraryEntryOf(preset.get());
}

}  // namespace

void ArrowheadAttributesDS::FillDataSourceMap() {
    using Self = ArrowheadAttributesDS;
    // Binds an offset with its companions by name: XOffset also gets XOffsetMinValue at -2000,
    // XOffsetMaxValue at 2000 and XOffsetDecimalPlaces at 2. The limits are there for the dialog
    // to read; the setters store a value as given.
    const auto addOffset = [this](const NvxStringT& name, auto getter, auto setter) {
        AddProperty(this, name, getter, setter);
        AddReadOnlyProperty(this, name + L"MinValue", &Self::GetLimit<-kMaxOffset>);
        AddReadOnlyProperty(this, name + L"MaxValue", &Self::GetLimit<kMaxOffset>);
        AddReadOnlyProperty(this, name + L"DecimalPlaces", &Self::GetOffsetDecimalPlaces);
    };

    AddProperty(this, L"Length", &Self::GetLength, &Self::SetLength);
    sizeField_.AddCompanions(*this, L"Length");
    AddProperty(this, L"Width", &Self::GetWidth, &Self::SetWidth);
    sizeField_.AddCompanions(*this, L"Width");
    addOffset(L"XOffset", &Self::GetXOffset, &Self::SetXOffset);
    addOffset(L"YOffset", &Self::GetYOffset, &Self::SetYOffset);
    AddProperty(this, L"Rotation", &Self::GetRotation, &Self::SetRotation);
    AddReadOnlyProperty(this, L"RotationMinValue", &Self::GetLimit<-kMaxRotation>);
    AddReadOnlyProperty(this, L"RotationMaxValue", &Self::GetLimit<kMaxRotation>);
    AddProperty(this, L"Horizontally", &Self::GetHorizontally, &Self::SetHorizontally);
    AddProperty(this, L"Vertically", &Self::GetVertically, &Self::SetVertically);
    // Bound to size_ and not to this object, since the link between length and width is kept
    // there.
    AddProperty(&size_, L"Proportional", &ProportionalSize::GetProportional, &ProportionalSize::SetProportional);
    AddProperty(this, L"ArrowheadPreset", &Self::GetArrowheadPreset, &Self::SetArrowheadPreset);
    AddReadOnlyProperty(this, L"EnableArrowheadPreset", &Self::GetEnableArrowheadPreset);
    AddProperty(this, L"PresetName", &Self::GetPresetName, &Self::SetPresetName);
    AddReadOnlyProperty(this, L"PresetNameMaxLength", &Self::GetPresetNameMaxLength);
    // Shares the getter of ArrowheadPreset, so the name can be edited while saving as a preset is
    // on. SetArrowheadPreset must therefore refresh this property as well.
    AddReadOnlyProperty(this, L"EnablePresetName", &Self::GetArrowheadPreset);
    sizeField_.AddUnitTexts(*this);
    AddReadOnlyProperty(this, L"ArrowheadPreviewXmlItem", &Self::GetArrowheadPreviewXmlItem);
    AddReadOnlyProperty(this, L"ArrowheadPreviewImage", &Self::GetArrowheadPreviewImage);

    AddCommand(this, L"OnReset", &Self::OnReset);
    AddCommand(this, L"OnOk", &Self::OnOk);
    AddCommand(this, L"OnHelp", &Self::OnHelp);
}

// Blocks while the dialog runs, and the attributes must stay alive that long. True means that the
// dialog was confirmed and OnOk carried out what was asked.
bool ArrowheadAttributesDS::ShowArrowheadAttributes(int displayUnit, HMEM arrowhead, HBX_ARROWATTRIB* attributes,
                                                    int outlineWidth, bool arrowEnd, ArrowAttribBehavior behavior) {
    sizeField_.displayUnit = displayUnit;
    arrowhead_ = arrowhead;
    attributes_ = attributes;
    outlineWidth_ = outlineWidth;
    arrowEnd_ = arrowEnd;
    behavior_ = behavior;
    // Needs the members set above, and must run before the dialog reads its properties.
    InitializeData();

    const bool closedWell = RunDialog(*this, kArrowheadAttributesDialog);
    // The caller may release its attributes after this call. OnOk tests for null before it writes.
    attributes_ = nullptr;
    // OnOk closes the dialog with kOk even when the preset could not be saved, so the dialog's
    // result alone does not prove success.
    return closedWell && okSucceeded_;
}

// Serves both the opening and OnReset. A reset can go back to the starting values because the
// caller's attributes are not written while the user edits. Null attributes give the defaults.
void ArrowheadAttributesDS::InitializeData() {
    const HBX_ARROWATTRIB given = attributes_ ? *attributes_ : HBX_ARROWATTRIB();
    const LockedArrowhead arrow(arrowhead_);
    presetName_ = arrow ? NvxUtl::FieldText(arrow->name) : NvxStringT();
    // An arrowhead without a name, or one that cannot be locked, gets a new name.
    if (presetName_.IsEmpty()) presetName_ = NewArrowheadName();

    const CSize own = TightSize(arrow);
    size_.Assign(DisplaySize(given.length, own.cx, outlineWidth_), DisplaySize(given.width, own.cy, outlineWidth_));
    // A reset turns proportional sizing on again even if the user had switched it off.
    size_.SetProportional(1);
    xOffset_ = given.xOffset;
    yOffset_ = given.yOffset;
    horizontally_ = given.mirrorHorizontally != 0;
    vertically_ = given.mirrorVertically != 0;
    rotation_ = given.rotation;
    // Saving as a preset starts off for UseArrowhead and on for the other behaviours.
    saveAsPreset_ = behavior_ != ArrowAttribBehavior::UseArrowhead;
}

unsigned ArrowheadAttributesDS::GetOffsetDecimalPlaces() const { return 2; }

void ArrowheadAttributesDS::SetLength(const double& length) {
    size_.SetLength(length);
    // Width is refreshed too, because proportional sizing can change it along with the length.
    UpdateListeners(L"Length,Width,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetWidth(const double& width) {
    size_.SetWidth(width);
    UpdateListeners(L"Width,Length,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetXOffset(const double& offset) {
    xOffset_ = offset;
    UpdateListeners(L"XOffset,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetYOffset(const double& offset) {
    yOffset_ = offset;
    UpdateListeners(L"YOffset,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

double ArrowheadAttributesDS::GetRotation() const { return static_cast<double>(rotation_) / NvxMath::kFineDegree; }

void ArrowheadAttributesDS::SetRotation(const double& degrees) {
    // The angle is kept as a whole number of fine units. Rounding keeps a typed fraction that
    // binary cannot hold exactly from dropping to the unit below.
    rotation_ = NvxMath::Round(degrees * NvxMath::kFineDegree);
    UpdateListeners(L"Rotation,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetHorizontally(const int& on) {
    horizontally_ = on;
    UpdateListeners(L"Horizontally,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetVertically(const int& on) {
    vertically_ = on;
    UpdateListeners(L"Vertically,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
}

void ArrowheadAttributesDS::SetArrowheadPreset(const int& on) {
    saveAsPreset_ = on;
    UpdateListeners(L"EnablePresetName");
}

void ArrowheadAttributesDS::SetPresetName(const NvxStringT& name) {
    presetName_ = name;
    UpdateListeners(L"PresetName");
}

WXmlNode ArrowheadAttributesDS::GetArrowheadPreviewXmlItem() const { return kPreview.MakeXml(); }

Framework::ImageList ArrowheadAttributesDS::GetArrowheadPreviewImage() {
    // Uses the edited fields and not the caller's attributes, so changes show before they are
    // confirmed. The side is chosen as in SaveArrowhead, so preview and preset agree.
    const ArrowheadSnapshot snapshot{arrowhead_, GetEditedAttributes(), arrowEnd_ ? ArrowSide::Left : ArrowSide::Right};
    return kPreview.Show(images_, Framework::MakeImage<ArrowheadPreview>(snapshot));
}

void ArrowheadAttributesDS::OnReset() {
    InitializeData();
    UpdateListeners(L"Length,Width,XOffset,YOffset,Rotation,ArrowheadPreviewImage,ArrowheadPreviewXmlItem");
    UpdateListeners(L"Horizontally,Vertically,Proportional,ArrowheadPreset,PresetName,EnablePresetName");
}

void ArrowheadAttributesDS::OnOk() {
    if (attributes_) {
        // Must come before SaveArrowhead, which builds its matrix from the attributes written
        // here.
        SetCurrentAttribute();
        okSucceeded_ = !saveAsPreset_ || SaveArrowhead();
        // The points of a saved preset carry the transformation.
        if (okSucceeded_ && saveAsPreset_) attributes_->Clear();
    }
    CloseDialog(*this, kArrowheadAttributesDialog, IUserInterfaceMgr::kOk);
}

void ArrowheadAttributesDS::OnHelp() { HelpUtils::ShowHelp(HelpUtils::kShowTopic, L"IDDH_ARROWHEAD_ATTR_MODAL"); }

// The reverse of InitializeData: gathers the fields into one record for the preview and for OnOk.
HBX_ARROWATTRIB ArrowheadAttributesDS::GetEditedAttributes() const {
    HBX_ARROWATTRIB edited{.xOffset = xOffset_,
                           .yOffset = yOffset_,
                           .mirrorHorizontally = horizontally_ != 0,
                           .mirrorVertically = vertically_ != 0,
                           .rotation = rotation_};
    // Sizes are cut to whole units, so 12.9 becomes 12. The outline width is passed along because
    // the fields hold sizes already adjusted for it.
    edited.SetDisplayLength(NvxMath::Truncate(size_.GetLength()), outlineWidth_);
    edited.SetDisplayWidth(NvxMath::Truncate(size_.GetWidth()), outlineWidth_);
    return edited;
}

void ArrowheadAttributesDS::SetCurrentAttribute() { *attributes_ = GetEditedAttributes(); }

// Works the attributes into the points. UseArrowhead adds a new library entry and leaves the given
// arrowhead alone; the other behaviours rename and reshape the arrowhead in place.
bool ArrowheadAttributesDS::SaveArrowhead() {
    MATRIX matrix = NvxMath::IdentityMatrix();
    const ArrowMatrixKind kind = arrowEnd_ ? ArrowMatrixKind::Left : ArrowMatrixKind::Right;
    const LockedArrowhead arrow(arrowhead_);
    if (!arrow || !HBXGetArrowMatrix(arrowhead_, kind, *attributes_, matrix)) return false;

    if (behavior_ == ArrowAttribBehavior::UseArrowhead) {
        const HMEM preset = AddPreset(arrow, matrix, presetName_);
        // From here on the dialog refers to the new entry. On failure the old handle is kept.
        if (preset) arrowhead_ = preset;
        return preset != nullptr;
    }
    // The step that can fail comes first, so that a failure leaves the shape as it was.
    if (!ARRSetArrowheadName(arrowhead_, presetName_)) return false;
    UTLTransformPoint(arrow.points, matrix);
    return true;
}
