/*
 * Lets the user choose the colour of a uniform fill. All changes go to a copy, which replaces the
 * fill in the handle only after a choice, so cancelling changes nothing. A fill of another type is
 * first made uniform with 100% black, the colour the chooser then starts from.
 */
#include <NvxFOMUI/Functions.h>

#include "ChooseColor.h"

WFillFlags FOMUIGetUniformFill(IDataContext*, WFillHandle* handle, _RDISPLAY*, EFillUsage) {
    if (!handle) return {};
    const WRefCountFill* held = handle->GetRefCountFill();
    auto working = std::make_unique<WRefCountFill>(held ? *held : WRefCountFill());
    if (working->GetFillType() != HbxFillType::Uniform) {
        working->ReallocateFillMemory(HbxFillType::Uniform);
        CLR_COLORSPEC::MakeCMYK(working->GetHBXFill().color, 0, 0, 0, 100);
    }
    working->DeleteAndFreeColorNameList();

    const std::optional<CLR_COLORSPEC> chosen = fomui::ChooseColor(working->GetHBXFill().color);
    if (!chosen) return {};
    working->GetHBXFill().color = *chosen;
    handle->SetRefCountFill(std::move(working));

    WFillFlags flags{WFillFlags::kColor};
    flags.ok();
    return flags;
}
