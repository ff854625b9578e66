#include "State.h"

using namespace FillStyleProperty;

void FOMUIFillStyleUI::RegisterFountainFill(Styles::Style& style) {
    const NvxFOM::FillDescription description;
    auto data = NvxFOM::FillData::make_shared(NvxUtils::Guid::Generate().ToString(), nullptr, description.revision);
    data->SetFillDescription(description);
    style.Set(Fill_Name, std::move(data));
}

int FOMUIFillStyleUI::GetFFLockSteps() const { return fountain_->lockSteps; }
