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
    // The selected stops' colour is derived after these, and that picker takes it then.
    for (const auto& link : pickers_->links) {
        if (link.get() != gradient_->picker) link->UpdateColor();
    }
}
