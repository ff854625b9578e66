#include <NvxHarness/Person.h>
#include <NvxHost/binding/DataContext.h>

#include <algorithm>

#include "core/Services.h"

namespace {

using NvxHarness::Dialog;

class DialogService final : public IUserInterfaceMgr {
public:
    void RunDialog(WCmnUI_Guid& result, const WCmnUI_Guid& id, IDataContext* context) override {
        result = {};
        // Copies, because the person may install the next handler from inside this one.
        const auto handler = handlers[id];
        const auto frame = frames[id];
        if (!context) return;

        Dialog dialog{id, *context, std::nullopt};
        const auto close = [this](Dialog*) { open_.pop_back(); };
        open_.push_back(&dialog);
        const std::unique_ptr<Dialog, decltype(close)> closer(&dialog, close);
        const auto show = [&] {
            if (handler) handler(dialog);
        };
        frame ? frame(dialog, show) : show();
        if (dialog.resultCode.value_or(kCancel) != kCancel) result = id;
    }

    void CloseDialog(const WCmnUI_Guid& id, int resultCode, int) override {
        const auto found = std::find_if(open_.rbegin(), open_.rend(), [&](Dialog* each) { return each->id == id; });
        if (found != open_.rend() && !(*found)->resultCode) (*found)->resultCode = resultCode;
    }

    void ClosePopup(const WCmnUI_Guid& popup, int) override {
        if (onPopupClosed) onPopupClosed(popup);
    }

    std::map<WCmnUI_Guid, std::function<void(Dialog&)>> handlers;
    std::map<WCmnUI_Guid, std::function<void(Dialog&, const std::function<void()>&)>> frames;
    std::function<void(const WCmnUI_Guid&)> onPopupClosed;

private:
    std::vector<Dialog*> open_;
};

class Framework final : public ICmnUI_FrameWrkMgr {
public:
    IUserInterfaceMgr* GetUIMgr() override { return &NvxHost::Service<DialogService>(); }
    IDataContext* GetDataContext() override { return &context; }

    DataContext context{*this, L"Application", nullptr, nullptr};
};

class App final : public NvxComponent::IAppInterface {
public:
    DataContext& GetDataContext() override { return framework_.context; }
    void SetActiveFeature(const NvxStringT& word) override { feature_ = word; }
    NvxStringT GetActiveFeature() const override { return feature_; }
    std::optional<std::int32_t> GetResolution() const override { return resolution_; }
    void SetResolution(std::optional<std::int32_t> resolution) override { resolution_ = resolution; }

private:
    NvxStringT feature_;
    std::optional<std::int32_t> resolution_;
    Framework framework_;
};

}  // namespace

NvxComponent::IAppInterface* NvxComponent::GetAppInterface() { return &NvxHost::Service<App>(); }

void NvxHarness::OnDialog(const WCmnUI_Guid& id, std::function<void(Dialog&)> handler) {
    NvxHost::Service<DialogService>().handlers[id] = std::move(handler);
}

void NvxHarness::FrameDialog(const WCmnUI_Guid& id, std::function<void(Dialog&, const std::function<void()>&)> frame) {
    NvxHost::Service<DialogService>().frames[id] = std::move(frame);
}

void NvxHarness::OnPopupClosed(std::function<void(const WCmnUI_Guid&)> handler) {
    NvxHost::Service<DialogService>().onPopupClosed = std::move(handler);
}
