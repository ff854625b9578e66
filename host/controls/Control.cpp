#include <NvxHost/controls/ControlFactory.h>

void WCmnUI_UIItem_Wnd::UpdateItem() {
    EnableWindow(window_, enabled_);
    ShowItem(visible_);
}

bool WCmnUI_UIItem_Wnd::CreateItem(CWnd*) {
    PerformLayoutInRect(GetLayoutRect());
    UpdateItem();
    return IsWindow(window_);
}

void WCmnUI_UIItem_Wnd::PerformLayoutInRect(const CRect& rect) {
    WLayoutItem::PerformLayoutInRect(rect);
    SetWindowPos(window_, rect);
}

void WCmnUI_UIItem_Wnd::EnableItem(bool enable) {
    enabled_ = enable;
    EnableWindow(window_, enable);
}

void WCmnUI_UIItem_Wnd::SetItemVisibility(bool visible) {
    visible_ = visible;
    ShowItem(visible);
}

void WCmnUI_Control::IterateBindings(const BindingVisitor& visit) {
    visit(ControlPropT<WCmnUI_Control, int>(L"visible", 1, &WCmnUI_Control::visible_));
    visit(ControlPropT<WCmnUI_Control, int>(L"enabled", 1, &WCmnUI_Control::enabled_));
    visit(ControlPropT<WCmnUI_Control, NvxStringT>(L"toolTip", {}, &WCmnUI_Control::toolTip_));
}

void WCmnUI_Control::UpdateFromBindings(bool force) {
    IterateBindings([&](const ControlBinding& binding) { binding.Update(*this, force); });
}

std::unique_ptr<WCmnUI_Control> IControlFactory::_CreateControl(std::unique_ptr<WCmnUI_Control> control,
                                                                bool bindDefaults) {
    control->GetItem().SetCommandID(control->GetProperties().commandId);
    if (bindDefaults) EstablishBinds(*control, defaults_);
    return control;
}

WControlTypeRegistrar& WControlTypeRegistrar::GetInstance() {
    static WControlTypeRegistrar registrar;
    return registrar;
}

std::unique_ptr<IControlFactory> WControlTypeRegistrar::CreateFactory(std::wstring_view type,
                                                                      ICmnUI_FrameWrkMgr& manager) const {
    const auto found = std::ranges::find_if(types_, [&](const auto* each) { return each->GetName() == type; });
    return found == types_.end() ? nullptr : (*found)->Create(manager);
}

void ControlBinding::CreateBind(const IControlFactory* factory, const WXmlNode& node, IDataContext* context,
                                WBindCollection& binds) const {
    if (factory) return binds.SetBind(name_, CreateFactoryBind(*factory, node, context));
    const NvxStringT text = node.GetString(L"@" + GetName());
    binds.SetBind(name_, text.IsEmpty() ? CreateConstantBind(context) : CreateExpressionBind(text, context));
}
