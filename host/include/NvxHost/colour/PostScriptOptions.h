#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/colour/Color.h>
#include <NvxHost/core/Guid.h>

/// The dialog that edits a halftone screen. Its properties hold what they are given within their ranges:
/// "SpotFunction" (int, 0 to 4), "Frequency" (int, 1 to 1000 lines per inch) and "Angle" (double, -360 to 360
/// degrees). "OnOk" and "OnCancel" close it.
class NVX_API PostScriptOptionsDS : public DataSource<PostScriptOptionsDS> {
public:
    static constexpr WCmnUI_Guid kDialog{L"5c0d7b52-91e4-4a6f-b3d8-27f6a41c9e03"};

    void FillDataSourceMap();

    /// Runs the dialog on this source's data context. `screen` changes only when it is confirmed.
    bool ShowPostScriptOptions(CLR_SCREENSPEC& screen);

private:
    int GetSpotFunction() const { return screen_.spotFunction; }
    void SetSpotFunction(const int& function);
    int GetFrequency() const { return screen_.frequency; }
    void SetFrequency(const int& frequency);
    double GetAngle() const;
    void SetAngle(const double& degrees);

    void OnOk();
    void OnCancel();
    void Close(int resultCode);

    CLR_SCREENSPEC screen_;
};
