/*
 * Applies a named colour style from the document's style sheet to one of the editor's colours. The
 * setters differ in the delegate they pass to SetColorFromColorStyle, which either applies the
 * style at that index at once or opens the list dialog. In the second case the delegate waits in
 * pickers_ until OnMoreColorResourcesListOk applies the chosen row through it.
 */
#include "DataSources.h"
#include "State.h"

namespace {

using Editor = FOMUIFillStyleUI;
using ColorTarget = NvxUtils::Delegate<void(CLR_COLORSPEC&)>;

// From this many styles on, the host's menu ends in an entry that opens the list dialog.
constexpr std::size_t kLongSheet = 19;
constexpr int kStyleChosen = 2;

}  // namespace

void FOMUIFillStyleUI::ApplyColorStyle(const NvxStringT& name, const ColorTarget& apply) const {
    const NvxClr::ColorStyleSheet* sheet = GetColorStyleSheet();
    // The target takes its colour by mutable reference, so it gets a local that the lookup has
    // filled. An unknown name, a missing sheet or an empty delegate changes nothing.
    if (CLR_COLORSPEC color; apply && sheet && sheet->GetColorStyle(name, color)) apply(color);
}

void FOMUIFillStyleUI::SetColorFromColorStyle(const unsigned& index, ColorTarget apply) {
    const NvxClr::ColorStyleSheet* sheet = GetColorStyleSheet();
    if (!sheet) return;
    const std::size_t count = sheet->GetColorStyles().size();
    // With 19 styles, indexes 0 to 18 name styles and 19 opens the dialog. With 18 styles no index
    // opens it.
    if (count < kLongSheet || index != count)
        return ApplyColorStyle(sheet->GetColorStyleNameAtIndex(static_cast<int>(index)), apply);

    // Clears the row left from an earlier run, so that OK cannot apply a stale choice to the new
    // target.
    pickers_->colorResource = {};
    pickers_->colorResourceTarget = apply;
    fomui::RunDialog(*this, kColorResourcesDialog);
}

void FOMUIFillStyleUI::SetApplyUniformFillFromResource(const unsigned& index) {
    SetColorFromColorStyle(index, {this, &Editor::SetUniformFillColor});
}

void FOMUIFillStyleUI::SetApplyFFFromColorFromResource(const unsigned& index) {
    SetColorFromColorStyle(index, {this, &Editor::SetFountainFillFromColorspec});
}

void FOMUIFillStyleUI::SetApplyFFToColorFromResource(const unsigned& index) {
    SetColorFromColorStyle(index, {this, &Editor::SetFountainFillToColorspec});
}

void FOMUIFillStyleUI::SetApplyTwoColorFirstFromResource(const unsigned& index) {
    SetColorFromColorStyle(index, {this, &Editor::SetTwoColorPatternFillColor1});
}

void FOMUIFillStyleUI::SetApplyTwoColorSecondFromResource(const unsigned& index) {
    SetColorFromColorStyle(index, {this, &Editor::SetTwoColorPatternFillColor2});
}

WXmlNode FOMUIFillStyleUI::GetColorResourcesListItem() const { return pickers_->colorResource; }

void FOMUIFillStyleUI::SetColorResourcesListItem(const WXmlNode& item) {
    pickers_->colorResource = item;
    UpdateListeners(L"MoreColorResourcesListOkEnabled");
}

void FOMUIFillStyleUI::OnMoreColorResourcesListOk() {
    if (!GetMoreColorResourcesListOkEnabled()) return;
    ApplyColorStyle(pickers_->colorResource.GetString(L"@styleName"), pickers_->colorResourceTarget);
    fomui::CloseDialog(*this, kColorResourcesDialog, kStyleChosen);
}
