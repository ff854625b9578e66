/*
 * Checks that the PostScript options dialog changes the caller's screen only when OK is pressed:
 * EditAndPress makes the same three edits each time, and the tests vary the way out and compare
 * the whole structure.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHost/colour/PostScriptOptions.h>

#include "HostTest.h"

namespace {

class Screening : public HostTest {
protected:
    static constexpr CLR_SCREENSPEC kBefore{1, 85, 15'000'000, 7};

    /// The person edits the screen and then presses that button, or the close box for null.
    int EditAndPress(const wchar_t* button) {
        NvxHarness::OnDialog(PostScriptOptionsDS::kDialog, [button](NvxHarness::Dialog& dialog) {
            EXPECT_EQ(dialog.context.GetName(), L"PostScriptOptions");
            IDataSource& options = *dialog.context.GetDataSource(L"PostScriptOptionsDS");
            EXPECT_EQ(Get<int>(options, L"Frequency"), 85);
            Set(options, L"SpotFunction", 2);
            Set(options, L"Frequency", 133);
            Set(options, L"Angle", 22.5);
            if (button) Invoke(options, button);
        });
        return FOMUIGetScreeningDialog(nullptr, &screen);
    }

    CLR_SCREENSPEC screen = kBefore;
};

TEST_F(Screening, OkChangesTheScreen) {
    EXPECT_EQ(EditAndPress(L"OnOk"), 1);
    // The angle is kept in millionths of a degree, so 22.5 becomes 22'500'000. The last field is
    // not edited and keeps its 7.
    EXPECT_EQ(screen, (CLR_SCREENSPEC{2, 133, 22'500'000, 7}));
    EXPECT_EQ(AppContext().GetDataSource(L"PostScriptOptionsDS"), nullptr);
}

TEST_F(Screening, AnythingElseLeavesIt) {
    EXPECT_EQ(EditAndPress(L"OnCancel"), 0);
    EXPECT_EQ(EditAndPress(nullptr), 0);
    EXPECT_EQ(FOMUIGetScreeningDialog(nullptr, nullptr), 0);
    // From here to the end of the test the data source cannot be added, so the call returns 0
    // although OK is asked for.
    const NvxHarness::Failing noSource("AddDataSource");
    EXPECT_EQ(EditAndPress(L"OnOk"), 0);
    EXPECT_EQ(screen, kBefore);
}

}  // namespace
