/*
 * Holds menu resources and lets a registered handler play the person who picks from a popup.
 * LoadMenuW returns a copy, so a caller may edit its menu without changing the resource.
 */
#include <NvxHost/window/Menu.h>

#include <NvxHarness/Windows.h>

#include <map>

#include "core/Services.h"

namespace {

MenuItem Submenu(const NvxStringT& text, std::vector<MenuItem> items) { return {0, text, {CMenu{std::move(items)}}}; }

CMenu NumboxMenu() {
    return {{Submenu(L"Numeric entry", {
                                           {43083, L"&Settings..."},
                                           {},
                                           Submenu(L"&Units", {{0, L"(units)"}}),
                                           {},
                                           {43082, L"&Help"},
                                       })}};
}

struct Menus {
    std::map<int, std::optional<CMenu>> resources = {{8896, NumboxMenu()}};
    std::function<int(const CMenu&, POINT)> person;
};

}  // namespace

// Null both for a position past the end and for an item without a submenu.
CMenu* CMenu::GetSubMenu(std::size_t position) {
    return position < items.size() && !items[position].submenu.empty() ? items[position].submenu.data() : nullptr;
}

// Later items move up by one, so several are best deleted from the end.
void CMenu::DeleteMenu(std::size_t position) {
    if (position < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
}

void CMenu::CheckMenuItem(int id) {
    const auto found = std::ranges::find(items, id, &MenuItem::id);
    // Submenus have id 0 as well, so 0 cannot single out an item.
    if (id != 0 && found != items.end()) found->checked = true;
}

std::optional<CMenu> LoadMenuW(int resource) { return NvxHost::Service<Menus>().resources[resource]; }

void NvxComponent::MenuMgr::TrackPopupMenu(const CMenu& popup, POINT at, HWND owner) {
    // A copy, so the handler may replace itself while it runs.
    const auto person = NvxHost::Service<Menus>().person;
    if (!person || !IsWindow(owner)) return;
    // A result of 0 means that nothing was chosen, and the owner hears nothing.
    if (const int command = person(popup, at)) SendMessageW(owner, WM_COMMAND, MAKEWPARAM(command, 0));
}

void NvxHarness::OnPopupMenu(std::function<int(const CMenu&, POINT)> handler) {
    NvxHost::Service<Menus>().person = std::move(handler);
}

void NvxHarness::SetMenuResource(int resource, std::optional<CMenu> menu) {
    NvxHost::Service<Menus>().resources[resource] = std::move(menu);
}
