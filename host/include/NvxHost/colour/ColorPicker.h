#pragma once

#include <NvxHost/binding/DataContext.h>
#include <NvxHost/colour/Color.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace NvxHarness {
class ColorPicker;
}

namespace colorUI {

/// The value of a selector that the person has changed.
enum class Property {
    CurrentColor = 0,
    /// The colour is shown in another model; it is still the same.
    Model = 1,
    /// The colour shown beside the current one, for comparison.
    SecondColor = 3,
    /// The current colour, taken with the eyedropper.
    SampledColor = 4,
};

/// The buttons of a picker whose work is its owner's.
enum class Command { NoColor = 2 };
using CommandMap = std::map<Command, std::function<void()>>;

class IColorSelector;
using ColorPickerCallback = std::function<bool(IColorSelector&, Property)>;

/// The state of a colour picker. Only the person's changes reach the callbacks, not those made from code.
class NVX_API IColorSelector {
public:
    const CLR_COLORSPEC& GetColor() const { return color_; }
    void SetColor(const CLR_COLORSPEC& color) { color_ = color; }
    const CLR_COLORSPEC& GetSecondColor() const { return secondColor_; }
    void SetSecondColor(const CLR_COLORSPEC& color) { secondColor_ = color; }

    /// The picker shows a button for each command of the map.
    void SetCommandMap(CommandMap commands) { commands_ = std::move(commands); }
    /// Answers the registration, which lasts for as long as the caller holds it.
    [[nodiscard]] std::shared_ptr<ColorPickerCallback> RegisterColorPickerCallback(ColorPickerCallback callback);

private:
    friend class NvxHarness::ColorPicker;

    CLR_COLORSPEC color_;
    CLR_COLORSPEC secondColor_;
    CommandMap commands_;
    std::vector<std::weak_ptr<ColorPickerCallback>> callbacks_;
};

/// A selector with the data context through which picker controls find it.
class NVX_API IColorUIContext {
public:
    static std::unique_ptr<IColorUIContext> Create() { return std::make_unique<IColorUIContext>(); }
    IColorUIContext();

    IColorSelector& GetSelector() { return selector_; }
    IDataContext* GetDataContext() { return &context_; }

private:
    IColorSelector selector_;
    DataContext context_;
};

}  // namespace colorUI
