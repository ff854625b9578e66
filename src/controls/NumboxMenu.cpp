/*
 * Offers the units of a number control in its context menu. The menu is loaded anew each time and
 * its unit part is filled or removed before it is shown. The choice comes back to the control as a
 * command. A flag remembers whether the default was chosen as such or a unit was named.
 */
#include <NvxFOMUI/Numbox.h>

#include <NvxHost/resources/Resources.h>

#include "NumboxRules.h"

using fomui::kDefaultUnitCommand;

namespace {

constexpr int kMenuResource = 8896;
constexpr std::size_t kUnitSeparatorPosition = 1;
constexpr std::size_t kUnitsPosition = 2;
constexpr std::wstring_view kDefaultUnitText = L"f0e298b3-c3a8-4423-8995-2b39ae45e8e4";

}  // namespace

void WNumbox::OnUnitContextMenu(POINT point) {
    // No menu while the mouse is captured, as in a drag.
    if (GetCapture()) return;
    SetFocus(GetSafeHwnd());
    if (HasStyle(kNoContextMenu)) return;
    std::optional<CMenu> menu = LoadMenuW(kMenuResource);
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    if (!popup) return;

    if (!HasStyle(kNoUnitMenu) && fomui::HasOtherUnits(displayUnit_)) {
        BuildUnitMenu(*popup);
    } else {
        // The higher position goes first; removing the separator earlier would shift the submenu
        // from 2 to 1.
        if (popup->GetSubMenu(kUnitsPosition)) popup->DeleteMenu(kUnitsPosition);
        popup->DeleteMenu(kUnitSeparatorPosition);
    }
    NvxComponent::MenuMgr::TrackPopupMenu(*popup, fomui::ContextMenuPoint(point, edit_.GetSafeHwnd()), GetSafeHwnd());
}

void WNumbox::BuildUnitMenu(CMenu& popup) {
    CMenu* units = popup.GetSubMenu(kUnitsPosition);
    if (!units) return;
    // The resource holds a placeholder.
    units->DeleteMenu(0);

    const bool offersDefault = HasStyle(kDefaultUnitItem);
    if (offersDefault) {
        units->AppendMenu(kDefaultUnitCommand, Framework::Resources::GetString(kDefaultUnitText));
        units->AppendSeparator();
        if (displayUnit_ == settings.defaultUnit) defaultUnitMode_ = true;
    }
    for (const std::int32_t* unit = settings.unitList; unit && *unit != kEndOfUnits; ++unit) {
        // The unit number doubles as the command id, so the check mark and the command handler can
        // use it directly.
        units->AppendMenu(*unit, UNITGetUnitAsString(*unit, Unit::kPlural));
    }
    units->CheckMenuItem(offersDefault && defaultUnitMode_ ? kDefaultUnitCommand : displayUnit_);
}

void WNumbox::OnUnitCommand(std::int32_t id) {
    const bool choseDefault = id == kDefaultUnitCommand;
    // Set ahead of the change, so it already holds while the unit is being set. When SetUnit
    // returns false, the flag stays on for the default item and is left alone for the others.
    if (choseDefault) defaultUnitMode_ = true;
    if (SetUnit(choseDefault ? settings.defaultUnit : id)) {
        defaultUnitMode_ = choseDefault;
        NotifyParent(kUnitChanged);
    }
    SelectText();
}
