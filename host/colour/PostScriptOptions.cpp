#include <NvxHost/colour/PostScriptOptions.h>

#include <NvxHost/binding/DataContext.h>
#include <NvxHost/math/Matrix.h>

namespace {

// After the device's own screen come dots, lines, diamonds and ellipses.
constexpr int kLastSpotFunction = 4;
constexpr int kHighestFrequency = 1000;
constexpr double kFullTurn = 360;

}  // namespace

void PostScriptOptionsDS::FillDataSourceMap() {
    using Options = PostScriptOptionsDS;
    AddProperty(this, L"SpotFunction", &Options::GetSpotFunction, &Options::SetSpotFunction);
    AddProperty(this, L"Frequency", &Options::GetFrequency, &Options::SetFrequency);
    AddProperty(this, L"Angle", &Options::GetAngle, &Options::SetAngle);
    AddCommand(this, L"OnOk", &Options::OnOk);
    AddCommand(this, L"OnCancel", &Options::OnCancel);
}

bool PostScriptOptionsDS::ShowPostScriptOptions(CLR_SCREENSPEC& screen) {
    screen_ = screen;
    WCmnUI_Guid result;
    if (IDataContext* context = GetDataContext()) context->GetUIMgr()->RunDialog(result, kDialog, context);
    if (result.IsEmpty()) return false;
    screen = screen_;
    return true;
}

void PostScriptOptionsDS::SetSpotFunction(const int& function) {
    screen_.spotFunction = std::clamp(function, 0, kLastSpotFunction);
    UpdateListeners(L"SpotFunction");
}

void PostScriptOptionsDS::SetFrequency(const int& frequency) {
    screen_.frequency = std::clamp(frequency, 1, kHighestFrequency);
    UpdateListeners(L"Frequency");
}

double PostScriptOptionsDS::GetAngle() const { return static_cast<double>(screen_.angle) / NvxMath::kFineDegree; }

void PostScriptOptionsDS::SetAngle(const double& degrees) {
    screen_.angle = NvxMath::Round(std::clamp(degrees, -kFullTurn, kFullTurn) * NvxMath::kFineDegree);
    UpdateListeners(L"Angle");
}

void PostScriptOptionsDS::OnOk() { Close(IUserInterfaceMgr::kOk); }

void PostScriptOptionsDS::OnCancel() { Close(IUserInterfaceMgr::kCancel); }

void PostScriptOptionsDS::Close(int resultCode) {
    if (IDataContext* context = GetDataContext()) context->GetUIMgr()->CloseDialog(kDialog, resultCode, 0);
}
