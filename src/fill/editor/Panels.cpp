/*
 * Keeps the layout fragments that the host shows for the current fill type: a dropdown, a panel
 * and a dialog panel, held as XML in panels_. A change of type or of the mixed state replaces
 * their content and then notifies the bound names, upon which the host reads the fragments through
 * the getters.
 */
#include "FillTypes.h"
#include "State.h"

namespace {

constexpr WCmnUI_Guid kMixedPanel(L"fbb12325-722e-1e88-4c96-d07ad9fe763f");
constexpr WCmnUI_Guid kPanelContainer(L"f819a4f7-baa1-8f87-4bef-9eb0247eb2a8");
constexpr WCmnUI_Guid kDialogPanelContainer(L"1edebe44-698c-0abb-4d68-c7ac1eaf4657");

// Leaves the root with at most one container, since the earlier one goes first. An empty guid thus
// clears the panel.
void PlacePanel(WXmlNode root, const WCmnUI_Guid& panel, const WCmnUI_Guid& container) {
    root.RemoveChild(L"container");
    if (panel.IsEmpty()) return;
    // The outer container carries the container's guid, the inner one refers to the panel.
    root.MakePath(L"container[@guid='" + container.ToString() + L"']/container[@guidRef='" + panel.ToString() + L"']");
}

}  // namespace

WXmlNode FOMUIFillStyleUI::GetFillDropdown() const { return panels_->configuration; }

// A copy, so that what a caller does to it cannot change the document kept here. It also means
// that later changes reach the caller through a notification and a new read.
WXmlNode FOMUIFillStyleUI::GetFillSpecificPanel() const { return panels_->panel.GetRoot().DeepCopy(); }

WXmlNode FOMUIFillStyleUI::GetFillSpecificDialogPanel() const { return panels_->dialogPanel.GetRoot().DeepCopy(); }

// No type has a panel of its own for transparencies.
WXmlNode FOMUIFillStyleUI::GetTransparencySpecificDialogPanel() const { return WXmlDoc(fomui::kEmptyLayout).GetRoot(); }

WCmnUI_Guid FOMUIFillStyleUI::GetFillSpecificPopup() const {
    return WCmnUI_Guid(fomui::InfoOf(GetHBXFillType()).popup);
}

void FOMUIFillStyleUI::SetFillSpecificItemsByFillType(HbxFillType type, bool mixed) {
    // Spares the rebuilding and the notifications when neither type nor mixed state has changed.
    if (panels_->shown == std::pair(type, mixed)) return;
    const fomui::FillTypeInfo& info = fomui::InfoOf(type);
    SetFillSpecificDropDown(WCmnUI_Guid(info.dropdown));
    // A mixed selection replaces both panels, but the dropdown above still follows the type.
    SetFillSpecificPanel(mixed ? kMixedPanel : WCmnUI_Guid(info.panel));
    SetFillSpecificDialogPanel(mixed ? kMixedPanel : WCmnUI_Guid(info.dialogPanel));
    panels_->shown = {type, mixed};
}

void FOMUIFillStyleUI::SetFillSpecificDropDown(const WCmnUI_Guid& dropdown) {
    // Types that share a dropdown keep the existing configuration, without a notification.
    if (panels_->configuration.SelectSingleNode(L".//item[@guidRef='" + dropdown.ToString() + L"']").IsValid()) return;

    panels_->configuration = PanelState::MakeConfiguration();
    XmlContainer container = XmlContainer(panels_->configuration).CreateContainer();
    container.SetValue(L"@focusStyle", L"noThrow");
    XmlItemRef item = container.CreateItemRef(dropdown);
    item.dock(L"fill");
    // Must come before the notification, so that listeners read the finished item.
    CustomizeFillDropdownItem(item);
    UpdateListeners(L"FillDropdown");
}

void FOMUIFillStyleUI::SetFillSpecificPanel(const WCmnUI_Guid& panel) {
    SetPanel(panels_->panel, L"FillSpecificPanel", panel, kPanelContainer);
}

// Docked before it is notified, because a bound control takes its copy at once.
void FOMUIFillStyleUI::SetFillSpecificDialogPanel(const WCmnUI_Guid& panel) {
    const WXmlNode root = panels_->dialogPanel.GetRoot();
    PlacePanel(root, panel, kDialogPanelContainer);
    // The search goes to any depth, so the outer container and the one nested in it are both
    // docked.
    for (WXmlNode& container : root.SelectNodes(L".//container")) container.SetValue(L"@dock", L"fill");
    UpdateListeners(L"FillSpecificDialogPanel");
}

void FOMUIFillStyleUI::SetPanel(WXmlDoc& document, const NvxStringT& notifyName, const WCmnUI_Guid& panel,
                                const WCmnUI_Guid& container) {
    PlacePanel(document.GetRoot(), panel, container);
    UpdateListeners(notifyName);
}
