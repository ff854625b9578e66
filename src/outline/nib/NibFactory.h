#pragma once

#include <NvxHost/controls/ControlFactory.h>

namespace fomui {

/// Lets the host's layouts place the control type "outlineNibControl", for as long as it lives.
class outlineNibControl_factoryfactory final : public IControlFactoryFactory {
public:
    outlineNibControl_factoryfactory() { WControlTypeRegistrar::GetInstance().AddControlFactory(*this); }
    ~outlineNibControl_factoryfactory() { WControlTypeRegistrar::GetInstance().RemoveControlFactory(*this); }

    outlineNibControl_factoryfactory(const outlineNibControl_factoryfactory&) = delete;
    outlineNibControl_factoryfactory& operator=(const outlineNibControl_factoryfactory&) = delete;

    std::unique_ptr<IControlFactory> Create(ICmnUI_FrameWrkMgr& manager) override;
    const wchar_t* GetName() const override { return L"outlineNibControl"; }
};

}  // namespace fomui
