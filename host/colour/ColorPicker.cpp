#include <NvxHarness/ColorPicker.h>

#include <stdexcept>

namespace {

constexpr GUID kSelectorId(L"6f1d0c52-93a7-4be8-a1c4-27d85e0b9f36");

colorUI::IColorSelector& SelectorOf(IDataContext* context) {
    void* selector = context ? context->GetDataSourceProvider()->Lookup(kSelectorId) : nullptr;
    if (!selector) throw std::invalid_argument("the data context is not that of a colour picker");
    return *static_cast<colorUI::IColorSelector*>(selector);
}

}  // namespace

namespace colorUI {

std::shared_ptr<ColorPickerCallback> IColorSelector::RegisterColorPickerCallback(ColorPickerCallback callback) {
    std::erase_if(callbacks_, [](const auto& each) { return each.expired(); });
    auto registration = std::make_shared<ColorPickerCallback>(std::move(callback));
    callbacks_.push_back(registration);
    return registration;
}

IColorUIContext::IColorUIContext() : context_(NvxComponent::GetAppInterface()->GetDataContext(), L"ColorPicker") {
    context_.Provide(kSelectorId, &selector_);
}

}  // namespace colorUI

namespace NvxHarness {

ColorPicker::ColorPicker(IDataContext* context) : selector_(SelectorOf(context)) {}

void ColorPicker::Choose(const CLR_COLORSPEC& color, colorUI::Property property) {
    (property == colorUI::Property::SecondColor ? selector_.secondColor_ : selector_.color_) = color;
    for (const auto& each : std::vector(selector_.callbacks_)) {
        if (const auto callback = each.lock()) (*callback)(selector_, property);
    }
}

bool ColorPicker::Press(colorUI::Command command) {
    const auto found = selector_.commands_.find(command);
    if (found == selector_.commands_.end()) return false;
    found->second();
    return true;
}

}  // namespace NvxHarness
