/*
 * Moves one colour between the style, the colour picker and the bound controls. A pick reaches
 * SetUniformFillColorSpec, which stops when ColorOtherThan yields no colour and otherwise hands on
 * to SetUniformFillColor, which applies the colour and notifies the listeners.
 * InitUniformColorPicker has to run first, because the setters and the context getters dereference
 * pickers_->uniform without a check.
 */
#include "State.h"

using namespace FillStyleProperty;
using NvxUtils::Any;

CLR_COLORSPEC FOMUIFillStyleUI::GetUniformFillColor() const {
    return GetHBXFillType() == HbxFillType::None ? CLR_COLORSPEC() : style_.Get(PrimaryColor);
}

void FOMUIFillStyleUI::SetUniformFillColor(CLR_COLORSPEC& color) {
    Styles::Style style(FillStyleCategoryName);
    style.Set(PrimaryColor, color);
    OfferToPalette(color);

    const bool filled = GetHBXFillType() != HbxFillType::None;
    // Keeps the fill type in step with the colour: an invalid colour on a filled object sets None,
    // and a valid colour on an unfilled one sets Uniform. Otherwise the type is left out of the
    // style, so a new colour on a fountain fill leaves it a fountain fill.
    if (color.IsInvalid() == filled) style.Set(Fill_Type, filled ? HbxFillType::None : HbxFillType::Uniform);
    pickers_->uniform->GetSelector().SetColor(color);
    OnApply(&style, false);

    UpdateListeners(L"UniformFillColorItem,PrimaryFillImageList,PrimaryFillIcon,PrimaryFillItem");
    UpdateListeners(L"UniformFillColorSpec,UniformFillColorSpecAmbiguous");
    UpdateListeners(L"FillTypeCurSel");
    UpdateListeners(L"IsSpotUniformFill");
}

Any FOMUIFillStyleUI::GetUniformFillColorSpec() const { return Any(GetUniformFillColor()); }

void FOMUIFillStyleUI::SetUniformFillColorSpec(const Any& value) {
    auto color = fomui::ColorOtherThan(GetUniformFillColor(), value, IsPropertyAmbiguous(PrimaryColor));
    if (!color) return;
    pickers_->uniform->GetSelector().SetColor(*color);
    SetUniformFillColor(*color);
}

int FOMUIFillStyleUI::GetIsSpotUniformFill() const {
    return GetHBXFillType() == HbxFillType::Uniform && GetUniformFillColor().IsSpot();
}

void FOMUIFillStyleUI::InitUniformColorPicker() {
    ColorPickerLink& link = *pickers_->links.emplace_back(ColorPickerLink::Create());
    link.SetColorSource([this] { return GetUniformFillColor(); });
    link.BindCallback(std::bind_front(&FOMUIFillStyleUI::OnUniformColorPicked, this));
    link.SetCommandMap(GetUniformColorPickerCommandMap());
    // The list in links holds the link; this is a second pointer to the same object.
    pickers_->uniform = &link;
}

IDataContext* FOMUIFillStyleUI::GetUniformFillColorContext() const { return pickers_->uniform->GetDataContext(); }

Any FOMUIFillStyleUI::GetUniformFillColorSelectionContextAsAny() const {
    return pickers_->uniform->GetDataContextAsAny();
}

colorUI::CommandMap FOMUIFillStyleUI::GetUniformColorPickerCommandMap() {
    return {{colorUI::Command::NoColor, [this] { OnNoUniformColor(); }}};
}

void FOMUIFillStyleUI::OnUniformColorPicked(const colorUI::IColorSelector& selector, colorUI::Property property) {
    switch (property) {
        case colorUI::Property::CurrentColor:
        case colorUI::Property::SampledColor: return SetUniformFillColorSpec(Any(selector.GetColor()));
        case colorUI::Property::SecondColor: return SetUniformFillColorSpec(Any(selector.GetSecondColor()));
        default: return;
    }
}

void FOMUIFillStyleUI::OnNoUniformColor() {
    // Has to be read before the next line clears the colour, because RestoreUniformColor brings it
    // back from here.
    pickers_->referenceColor = GetUniformFillColor();
    SetUniformFillColorSpec(Any(CLR_COLORSPEC::MakeInvalid()));
}

void FOMUIFillStyleUI::RestoreUniformColor() {
    // A copy, because SetUniformFillColor takes a non-const reference and could otherwise alter
    // the saved colour.
    CLR_COLORSPEC reference = pickers_->referenceColor;
    if (!reference.IsInvalid() && GetUniformFillColor().IsInvalid()) {
        SetUniformFillColor(reference);
    } else {
        pickers_->uniform->UpdateColor();
    }
}
