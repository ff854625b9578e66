/*
 * Runs the fill dialogs inside a group transaction, so that all edits made in one are kept or
 * dropped together. OpenDialog starts the transaction before it switches the type or shows the
 * dialog, and FillDialogOk or FillDialogCancel ends it. A colour offered to the document palette
 * in the meantime is held in transactionColor_ and is added only on commit, if the fill is then
 * uniform.
 */
#include "DataSources.h"
#include "FillTypes.h"
#include "State.h"

void FOMUIFillStyleUI::StartInternalGroupTransaction() {
    transactionColor_ = CLR_COLORSPEC::MakeInvalid();
    inTransaction_ = true;
    StartGroupTransaction();
}

void FOMUIFillStyleUI::EndInternalGroupTransaction(bool commit) {
    EndGroupTransaction(commit);
    inTransaction_ = false;
    // Forgotten either way, or the OK of an enclosing dialog would add a colour that was cancelled or added already.
    const CLR_COLORSPEC chosen = std::exchange(transactionColor_, {});
    if (commit && !chosen.IsInvalid() && GetHBXFillType() == HbxFillType::Uniform) {
        SetUniformFillColor_AddToDocPalette(chosen);
    }
}

void FOMUIFillStyleUI::OfferToPalette(const CLR_COLORSPEC& color) {
    if (inTransaction_) {
        // Overwrites the colour held before, so a dialog in which several were tried adds just the
        // last one.
        transactionColor_ = color;
    } else {
        SetUniformFillColor_AddToDocPalette(color);
    }
}

void FOMUIFillStyleUI::SetUniformFillColor_AddToDocPalette(const CLR_COLORSPEC& color) { AddColorToDocPalette(color); }

void FOMUIFillStyleUI::OpenDialog(const WCmnUI_Guid& dialog, const NvxStringT& typeWord, bool switchType) {
    HbxFillType type = GetHBXFillType();
    bool switching = false;
    if (switchType) GetFillTypeFromStr(typeWord, type, switching);

    // For an unknown type no transaction starts and no dialog opens, though the HUD item is still
    // updated.
    if (fomui::IsKnownFillType(type)) {
        StartInternalGroupTransaction();
        colorUI::IColorSelector& selector = pickers_->uniform->GetSelector();
        // Keeps the colour from before the dialog as the second one. This has to precede the type
        // switch, which may change the first.
        selector.SetSecondColor(selector.GetColor());
        if (switching) SetHBXFillType(type);
        fomui::RunDialog(*this, dialog);
    }
    UpdateHUDItem();
}

void FOMUIFillStyleUI::OpenFillDialog() { OpenDialog(kFillDialog, {}, false); }

void FOMUIFillStyleUI::OpenFillDialogOfType(const NvxStringT& typeWord, bool switchType) {
    OpenDialog(kFillDialog, typeWord, switchType);
}

void FOMUIFillStyleUI::OpenTransparencyDialogOfType(const NvxStringT& typeWord, bool switchType) {
    OpenFillDialogOfType(typeWord, switchType);
}

void FOMUIFillStyleUI::OpenTextureFillDialog() { OpenDialog(kTextureFillDialog, L"Texture", true); }

void FOMUIFillStyleUI::FillDialogOk() {
    EndInternalGroupTransaction(true);
    files_->namedFill.reset();
}

void FOMUIFillStyleUI::FillDialogCancel() {
    EndInternalGroupTransaction(false);
    UpdatePropertyBars();
    files_->namedFill.reset();
}

IDataContext* FOMUIFillStyleUI::GetModalWidgetContext() {
    // Created on the first call that finds a parent context and reused from then on. Until then
    // the result is null, and a later call tries again. The editor keeps ownership.
    if (IDataContext* parent = GetDataContext(); parent && !modalContext_) {
        modalContext_ =
            std::make_unique<DataContext>(*parent, L"ModalPropertyEditor", L"ModalPropertyEditor, DockerPreferencesDS");
    }
    return modalContext_.get();
}
