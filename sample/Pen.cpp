/*
 * Registers the properties of the pen under the names that bindings use, and places controls on a
 * window. PlaceControl takes a factory such as MakeNibFactory returns, creates the control's
 * window and then binds it to the data context.
 */
#include <Sample/Pen.h>

void PenDS::FillDataSourceMap() {
    AddProperty(this, L"Aspect", &PenDS::GetAspect, &PenDS::SetAspect);
    AddProperty(this, L"Angle", &PenDS::GetAngle, &PenDS::SetAngle);
    AddProperty(this, L"Color", &PenDS::GetColor, &PenDS::SetColor);
    AddProperty(this, L"Join", &PenDS::GetJoin, &PenDS::SetJoin);
    AddProperty(this, L"Shown", &PenDS::GetShown, &PenDS::SetShown);
}

namespace Sample {

std::unique_ptr<IControlFactory> MakeNibFactory(IDataContext& context) {
    return WControlTypeRegistrar::GetInstance().CreateFactory(L"outlineNibControl", context.GetFrameworkMgr());
}

std::unique_ptr<WCmnUI_Control> PlaceControl(IControlFactory& factory, std::wstring_view item, IDataContext& context,
                                             CWnd* parent, const CRect& rect) {
    std::unique_ptr<WCmnUI_Control> control = factory.CreateControl({}, false);
    control->GetItem().PerformLayoutInRect(rect);
    // Without a window the control is destroyed on return and no binding is made.
    if (!control->GetItem().CreateItem(parent)) return nullptr;

    WBindCollection binds;
    // The binds are described by the XML of the item, which is parsed here, and take effect only
    // with EstablishBinds.
    factory.CreateBinds(WXmlDoc(item).GetRoot(), &context, binds);
    factory.EstablishBinds(*control, binds);
    return control;
}

}  // namespace Sample
