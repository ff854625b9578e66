#include <NvxFOMUI/ArrowheadDialogs.h>

#include "ArrowheadLibrary.h"
#include "ArrowheadPreviews.h"
#include "DataSources.h"
#include "Preview.h"

using namespace fomui;

namespace {

constexpr WCmnUI_Guid kCreateArrowheadDialog(L"f7eed9c4-a369-e9a0-4415-22a34ad0c376");
constexpr PreviewItem kPreview{L"<CreateArrowheadDS/>", L"79ab5aca-3cec-fe93-4b45-f466203e046d"};

constexpr std::int32_t kLineWidth = HBX_ARROWHEAD::kLineWidth;

double Factor(std::int32_t wanted, std::int32_t present) {
    return wanted && present ? static_cast<double>(wanted) / present : 1;
}

void Stretch(std::span<POINT> points, double sx, double sy) {
    MATRIX matrix = UTLGetIdentityMatrix();
    UTLStretchMatrix(matrix, sx, sy, 0, 0);
    UTLTransformPoint(points, matrix);
}

}  // namespace

void CreateArrowheadDS::FillDataSourceMap() {
    using Self = CreateArrowheadDS;
    AddProperty(this, L"Length", &Self::GetLength, &Self::SetLength);
    sizeField_.AddCompanions(*this, L"Length");
    AddProperty(this, L"Width", &Self::GetWidth, &Self::SetWidth);
    sizeField_.AddCompanions(*this, L"Width");
    AddProperty(&size_, L"Proportional", &ProportionalSize::GetProportional, &ProportionalSize::SetProportional);
    AddProperty(this, L"ArrowheadName", &Self::GetArrowheadName, &Self::SetArrowheadName);
    AddReadOnlyProperty(this, L"ArrowheadNameMaxLength", &Self::GetArrowheadNameMaxLength);
    AddReadOnlyProperty(this, L"EnableArrowheadName", &Self::GetEnableArrowheadName);
    sizeField_.AddUnitTexts(*this);
    AddReadOnlyProperty(this, L"ArrowheadPreviewXmlItem", &Self::GetArrowheadPreviewXmlItem);
    AddReadOnlyProperty(this, L"ArrowheadPreviewImage", &Self::GetArrowheadPreviewImage);

    AddCommand(this, L"OnOk", &Self::OnOk);
}

bool CreateArrowheadDS::ShowCreateArrowhead(HMEM& arrowhead, unsigned displayUnit) {
    sizeField_.displayUnit = static_cast<int>(displayUnit);
    arrowhead_ = arrowhead;
    InitializeData();
    return RunDialog(*this, kCreateArrowheadDialog) && okSucceeded_;
}

void CreateArrowheadDS::InitializeData() {
    if (const LockedArrowhead arrow(arrowhead_); arrow) {
        if (const std::int32_t height = TightSize(arrow).cy; height < kLineWidth) {
            Stretch(arrow.points, Factor(kLineWidth, height), Factor(kLineWidth, height));
        }
        const CSize own = TightSize(arrow);
        size_.Assign(HBX_ARROWATTRIB::AdjustSizeForOutline(own.cx, kLineWidth, true),
                     HBX_ARROWATTRIB::AdjustSizeForOutline(own.cy, kLineWidth, true));
    }
    name_ = NewArrowheadName();
}

void CreateArrowheadDS::SetLength(const double& length) {
    size_.SetLength(length);
    UpdateListeners(L"Length,Width,ArrowheadPreviewXmlItem,ArrowheadPreviewImage");
}

void CreateArrowheadDS::SetWidth(const double& width) {
    size_.SetWidth(width);
    UpdateListeners(L"Width,Length,ArrowheadPreviewXmlItem,ArrowheadPreviewImage");
}

void CreateArrowheadDS::SetArrowheadName(const NvxStringT& name) {
    name_ = name;
    UpdateListeners(L"ArrowheadName");
}

WXmlNode CreateArrowheadDS::GetArrowheadPreviewXmlItem() const { return kPreview.MakeXml(); }

Framework::ImageList CreateArrowheadDS::GetArrowheadPreviewImage() {
    return kPreview.Show(images_, Framework::MakeImage<PreviewNewArrowhead>(arrowhead_, GetChosenSize()));
}

void CreateArrowheadDS::OnOk() {
    okSucceeded_ = SaveNewArrowhead();
    CloseDialog(*this, kCreateArrowheadDialog, IUserInterfaceMgr::kOk);
}

HBX_ARROWATTRIB CreateArrowheadDS::GetChosenSize() const {
    HBX_ARROWATTRIB chosen;
    chosen.SetDisplayLength(NvxMath::Truncate(size_.GetLength()), kLineWidth);
    chosen.SetDisplayWidth(NvxMath::Truncate(size_.GetWidth()), kLineWidth);
    return chosen;
}

bool CreateArrowheadDS::SaveNewArrowhead() {
    const LockedArrowhead arrow(arrowhead_);
    if (!arrow) return false;
    const CSize own = TightSize(arrow);
    const HBX_ARROWATTRIB chosen = GetChosenSize();
    Stretch(arrow.points, Factor(chosen.length, own.cx), Factor(chosen.width, own.cy));
    NvxUtl::StringCopy(arrow->name, name_);
    return true;
}
