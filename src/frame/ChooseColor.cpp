/*
 * Shows a modal selector that starts from the caller's colour, and returns the pick.
 */
#include "ChooseColor.h"

#include <NvxHost/colour/ColorSelector.h>

std::optional<CLR_COLORSPEC> fomui::ChooseColor(const CLR_COLORSPEC& current) {
    using Selector = colorUI::IModalColorSelector;
    constexpr WCmnUI_Guid kColorDialog(L"e36af7eb-0876-ba91-4380-715c27cc22c3");

    const auto selector = Selector::Create(kColorDialog);
    if (!selector) return std::nullopt;
    selector->SetColor(current);
    selector->SetReferenceColor(current);
    selector->SetOptions(Selector::kModels | Selector::kPalettes);
    // Nothing, rather than `current`, lets a caller tell a cancel from confirming the same colour.
    if (selector->DoModal() != Selector::kConfirmed) return std::nullopt;
    return *selector->GetColor();
}
