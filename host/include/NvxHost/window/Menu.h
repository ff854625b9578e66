#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/Handles.h>
#include <Nvx/String.h>

#include <optional>
#include <vector>

struct CMenu;

/// A separator by default.
struct NVX_API MenuItem {
    int id = 0;
    NvxStringT text;
    /// Holds one menu for an item that opens a submenu.
    std::vector<CMenu> submenu;
    bool checked = false;
};

/// Positions and commands that a menu does not have are passed over.
struct NVX_API CMenu {
    /// Null when the item at that position opens none.
    CMenu* GetSubMenu(std::size_t position);
    void DeleteMenu(std::size_t position);
    void AppendMenu(int id, const NvxStringT& text) { items.push_back({id, text}); }
    void AppendSeparator() { items.emplace_back(); }
    void CheckMenuItem(int id);

    std::vector<MenuItem> items;
};

/// A copy of the application's menu resource of that number.
NVX_API std::optional<CMenu> LoadMenuW(int resource);

namespace NvxComponent::MenuMgr {

/// Shows the menu at a screen position. The command that the user chooses reaches `owner` as WM_COMMAND.
NVX_API void TrackPopupMenu(const CMenu& popup, POINT at, HWND owner);

}  // namespace NvxComponent::MenuMgr
