#pragma once

#include <NvxFOMUI/FillStyleUI.h>

namespace fomui {

/// The colour in `value`; nothing when it holds none, or holds `present` and the selection is not `mixed`.
inline std::optional<CLR_COLORSPEC> ColorOtherThan(const CLR_COLORSPEC& present, const NvxUtils::Any& value,
                                                   bool mixed = false) {
    const auto* color = value.GetIf<CLR_COLORSPEC>();
    return color && (mixed || *color != present) ? std::optional(*color) : std::nullopt;
}

}  // namespace fomui

/// Ties one of the host's colour pickers to a colour of the editor.
class FOMUIFillStyleUI::ColorPickerLink {
public:
    using Handler = std::function<void(const colorUI::IColorSelector&, colorUI::Property)>;

    static std::unique_ptr<ColorPickerLink> Create() { return std::make_unique<ColorPickerLink>(); }

    colorUI::IColorSelector& GetSelector() const { return context_->GetSelector(); }
    IDataContext* GetDataContext() const { return context_->GetDataContext(); }
    NvxUtils::Any GetDataContextAsAny() const { return NvxUtils::Any(GetDataContext()); }

    void SetColorSource(ColorSource source) {
        source_ = std::move(source);
        UpdateColor();
    }
    void UpdateColor() const {
        if (source_) GetSelector().SetColor(source_());
    }
    void SetCommandMap(colorUI::CommandMap commands) const { GetSelector().SetCommandMap(std::move(commands)); }

    /// Has `handler` hear the person's changes, in place of the one before.
    void BindCallback(Handler handler) {
        callback_ = GetSelector().RegisterColorPickerCallback(
            [handler = std::move(handler)](colorUI::IColorSelector& selector, colorUI::Property property) {
                handler(selector, property);
                return true;
            });
    }

private:
    std::unique_ptr<colorUI::IColorUIContext> context_ = colorUI::IColorUIContext::Create();
    std::shared_ptr<colorUI::ColorPickerCallback> callback_;
    ColorSource source_;
};
