#include "State.h"

FOMUIFillStyleUI::ColorPickerLink& FOMUIFillStyleUI::AddColorPicker(ColorSource source, ColorSetter setter) {
    ColorPickerLink& link = *pickers_->links.emplace_back(ColorPickerLink::Create());
    link.SetColorSource(std::move(source));
    link.BindCallback(
        [setter = std::move(setter)](const colorUI::IColorSelector& selector, colorUI::Property property) {
            if (property == colorUI::Property::CurrentColor) setter(NvxUtils::Any(selector.GetColor()));
        });
    return link;
}

void FOMUIFillStyleUI::UpdateColorPickers() {
    for (const auto& link : pickers_->links) link->UpdateColor();
}
