/*
 * Checks the start and shutdown of the dialog module, whose options and resource handles are
 * global and reached through free functions. Initialising counts: the first call sets the module
 * up, later ones reset the options, and the last matching shutdown releases the bitmaps. A test
 * that initialises therefore has to balance its calls, or the next would not start fresh.
 */
#include <NvxFOMUI/Functions.h>

#include "HostTest.h"

namespace {

// Has a bit above the low 32 set, because FDLGSetResourceHandle returns just the low half, 0x1000.
const auto kFirst = reinterpret_cast<HINSTANCE>(0x1'0000'1000);
const auto kSecond = reinterpret_cast<HINSTANCE>(0x2000);

class Module : public testing::Test {
    // Declared first, since the application uses the folder's path and must end before the folder
    // does.
    Sample::TemporaryFolder settings_;
    NvxHarness::Application application_{settings_.Path()};
};

TEST_F(Module, AFirstCallWithoutResourcesAnswersZeroButStillStarts) {
    EXPECT_EQ(FOMUIInitialize(nullptr, nullptr, nullptr), 0);
    EXPECT_STREQ(SUDIGetszAppFilterSectionName(), L"Quillmark");
    EXPECT_EQ(*SUDIGetphplBitmaps(), nullptr);
    EXPECT_EQ(*SUDIGetpnFountainSteps(), 256);
    EXPECT_EQ(SUDIGetResourceHandle(), AfxGetResourceHandle());

    EXPECT_EQ(FDLGSetResourceHandle(kFirst), 0x1000);
    EXPECT_EQ(SUDIGetResourceHandle(), kFirst);
    AfxSetResourceHandle(kSecond);
    // Null brings back the framework's current handle, set one line above.
    EXPECT_EQ(FDLGSetResourceHandle(nullptr), 0x2000);
    FOMUIShutdown();
}

TEST_F(Module, ALaterCallResetsTheOptionsAndKeepsTheRest) {
    const auto options = [] {
        return std::vector<int>{*SUDIGetpnConstrainAngle(),
                                *SUDIGetpnFountainSteps(),
                                QLMDLGGetPenWidthUnits(),
                                *SUDIGetpbShowScalePenWithObject(),
                                *SUDIGetpbDisplayTilingOnStartup(),
                                *SUDIGetpbRastella(),
                                QLMDLGGetQuillFlag(),
                                *SUDIGetpbGenerateTextureImage()};
    };
    ASSERT_EQ(FOMUIInitialize(kFirst, nullptr, std::wstring(40, L'x').c_str()), 1);
    QLMDLGSetConstrainAngle(1);
    QLMDLGSetDefaultFountainSteps(2);
    QLMDLGSetPenWidthUnits(3);
    QLMDLGSetShowScalePenWithObject(4);
    QLMDLGSetDisplayTilingOnStartup(5);
    QLMDLGSetRastellaFlag(6);
    QLMDLGSetQuillFlag(7);
    *SUDIGetpbGenerateTextureImage() = 8;
    QLMDLGSetArrowChangeVersion(9);
    EXPECT_THAT(options(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    auto* display = reinterpret_cast<_RDISPLAY*>(0x30);
    // The null handle and the new name are ignored, but the display is taken.
    EXPECT_EQ(FOMUIInitialize(nullptr, display, L"Other"), 1);
    EXPECT_THAT(options(), testing::ElementsAre(15'000'000, 256, 4, 0, 0, 0, 0, 0));
    EXPECT_EQ(*SUDIGetpRDisplay(), display);
    // The first call's name of 40 characters was cut to 31.
    EXPECT_EQ(SUDIGetszAppFilterSectionName(), std::wstring(31, L'x'));
    EXPECT_EQ(SUDIGetResourceHandle(), kFirst);
    EXPECT_EQ(QLMDLGGetArrowChangeVersion(), 9);
    FOMUIShutdown();
    FOMUIShutdown();
}

TEST_F(Module, OnlyTheLastShutdownEndsItAndAnExtraOneIsIgnored) {
    FOMUIInitialize(kFirst, nullptr, L"One");
    FOMUIInitialize(kFirst, nullptr, nullptr);
    FOMUIShutdown();
    EXPECT_NE(*SUDIGetphplBitmaps(), nullptr);
    FOMUIShutdown();
    EXPECT_EQ(*SUDIGetphplBitmaps(), nullptr);
    // One shutdown too many must not push the count below zero, or the next start would not count
    // as the first.
    FOMUIShutdown();

    FOMUIInitialize(kSecond, nullptr, L"Two");
    EXPECT_NE(*SUDIGetphplBitmaps(), nullptr);
    EXPECT_EQ(SUDIGetResourceHandle(), kSecond);
    EXPECT_STREQ(SUDIGetszAppFilterSectionName(), L"Two");
    FOMUIShutdown();
}

TEST_F(Module, EachInitModuleLinksOnceMoreAndLooksUpItsTexts) {
    const std::size_t links = CDynLinkLibrary::GetChain().size();
    const NvxHarness::CallProbe lookups("GetString");
    NVXFOMUIInitModule();
    NVXFOMUIInitModule();
    // That is 25 lookups for each of the two calls, so the second does not reuse the texts of the
    // first.
    EXPECT_EQ(lookups.Count(), 50);
    EXPECT_EQ(CDynLinkLibrary::GetChain().size(), links + 2);
}

}  // namespace
