#pragma once

#include <Nvx/Any.h>
#include <NvxHost/colour/ColorPicker.h>

namespace NvxHarness {

/// A picker control in the person's hands. It must not outlive the data context it is bound to.
class NVX_API ColorPicker {
public:
    /// Throws std::invalid_argument for a context that is not a colour picker's.
    explicit ColorPicker(IDataContext* context);
    /// For the properties that hand the context out in a box.
    explicit ColorPicker(const NvxUtils::Any& context) : ColorPicker(NvxUtils::any_cast<IDataContext*>(context)) {}

    const CLR_COLORSPEC& Color() const { return selector_.GetColor(); }
    const CLR_COLORSPEC& SecondColor() const { return selector_.GetSecondColor(); }

    /// Gives `property` that colour and tells the picker's owner.
    void Choose(const CLR_COLORSPEC& color, colorUI::Property property = colorUI::Property::CurrentColor);
    /// False when the picker has no such button.
    bool Press(colorUI::Command command);

private:
    colorUI::IColorSelector& selector_;
};

}  // namespace NvxHarness
