#include <NvxHarness/ColorSelector.h>

#include "core/Probes.h"
#include "core/Services.h"

namespace {

using NvxHarness::ColorRequest;

struct ColorChooser {
    std::function<std::optional<CLR_COLORSPEC>(const ColorRequest&)> choose;
};

class ModalColorSelector final : public colorUI::IModalColorSelector {
public:
    explicit ModalColorSelector(const WCmnUI_Guid& dialog) : shown_{dialog} {}

    void SetColor(const CLR_COLORSPEC& color) override { shown_.color = color; }
    void SetReferenceColor(const CLR_COLORSPEC& color) override { shown_.reference = color; }
    std::shared_ptr<CLR_COLORSPEC> GetColor() const override { return std::make_shared<CLR_COLORSPEC>(shown_.color); }
    void SetOptions(int options) override { shown_.options = options; }

    int DoModal() override {
        const auto choose = NvxHost::Service<ColorChooser>().choose;
        const auto chosen = choose ? choose(shown_) : std::nullopt;
        if (!chosen) return kCancelled;
        shown_.color = *chosen;
        return kConfirmed;
    }

private:
    ColorRequest shown_;
};

}  // namespace

std::unique_ptr<colorUI::IModalColorSelector> colorUI::IModalColorSelector::Create(const WCmnUI_Guid& dialog) {
    if (NvxHost::Fails("CreateColorSelector")) return nullptr;
    return std::make_unique<ModalColorSelector>(dialog);
}

void NvxHarness::OnColorSelector(std::function<std::optional<CLR_COLORSPEC>(const ColorRequest&)> handler) {
    NvxHost::Service<ColorChooser>().choose = std::move(handler);
}
