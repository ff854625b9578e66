#include "NumboxFixture.h"

namespace {

using NvxHarness::KeyDown;
using NvxHarness::KeyUp;
using testing::ElementsAre;
using testing::IsEmpty;

class Stepping : public NumboxTest {
protected:
    NvxStringT TextAfter(int milliseconds) const {
        AdvanceClock(milliseconds);
        return Text();
    }
};

TEST_F(Stepping, AHeldButtonWaitsRepeatsAndSpeedsUp) {
    mouse->Press(kUpper);
    EXPECT_EQ(GetCapture(), window);
    EXPECT_EQ(TextAfter(599), L"11 mm");
    EXPECT_EQ(TextAfter(1), L"12 mm");
    EXPECT_EQ(TextAfter(2800), L"40 mm");
    EXPECT_EQ(TextAfter(100), L"50 mm");
    EXPECT_EQ(Sent(), Codes(31, 16));

    mouse->Release();
    EXPECT_EQ(TextAfter(5000), L"50 mm");
    EXPECT_THAT(Sent(), ElementsAre(15, 17));
    EXPECT_EQ(GetCapture(), nullptr);
    mouse->Click(kLower);
    EXPECT_EQ(Text(), L"49 mm");
}

TEST_F(Stepping, LeavingTheButtonPausesAndComingBackStartsSlowly) {
    mouse->Press(kUpper);
    EXPECT_EQ(TextAfter(3500), L"50 mm");
    mouse->MoveTo(kLower);
    EXPECT_EQ(TextAfter(5000), L"50 mm");
    mouse->MoveTo(kUpper);
    EXPECT_EQ(TextAfter(200), L"52 mm");
}

TEST_F(Stepping, DraggingTheBandStepsOnceForEachPixel) {
    mouse->MoveTo(kBand);
    EXPECT_EQ(NvxHarness::CurrentCursor(), L"9eeddd3b-2306-7c8c-4e83-c7e62eaeba23");
    mouse->Press(kBand);
    mouse->MoveTo({300, kBand.y - 15});
    EXPECT_EQ(TextAfter(2000), L"25 mm");
    mouse->MoveTo({0, kBand.y + 3});
    EXPECT_EQ(Text(), L"7 mm");
    mouse->Release();
    EXPECT_THAT(Sent(), ElementsAre(15, 17));
    mouse->MoveTo(kUpper);
    EXPECT_EQ(NvxHarness::CurrentCursor(), IDC_ARROW);
    EXPECT_EQ(Text(), L"7 mm");
}

TEST_F(Stepping, TheBandIsTwoPixelsHighAndTheBorderStepsByNothing) {
    const struct {
        POINT at;
        NvxStringT text;
        Codes codes;
    } cases[] = {
        {{85, 8}, L"11 mm", {16, 15, 17}}, {{85, 9}, L"10 mm", {15, 17}},     {{85, 10}, L"10 mm", {15, 17}},
        {{99, 11}, L"9 mm", {16, 15, 17}}, {{84, 0}, L"10 mm", {16, 15, 17}},
    };
    for (const auto& each : cases) {
        Box().SetValue(10 * kMm);
        mouse->Click(each.at);
        EXPECT_EQ(Text(), each.text) << each.at.y;
        EXPECT_EQ(Sent(), each.codes) << each.at.y;
    }
    SendMessageW(window, WM_LBUTTONDOWN, 0, PackPoint(kUpper));
    EXPECT_THAT(Sent(), IsEmpty()) << "the button is no longer down";
}

TEST_F(Stepping, ArrowKeysStepFromTheTypedTextAtTheControlsOwnPace) {
    Enter(L"2 cm");
    KeyDown(VK_DOWN);
    KeyDown(VK_DOWN, true);
    EXPECT_EQ(TextAfter(600), L"18 mm");
    KeyUp(VK_DOWN);
    PressKey(VK_UP);
    EXPECT_EQ(TextAfter(1000), L"19 mm");
    EXPECT_THAT(Sent(), ElementsAre(16, 16, 15, 17, 16, 15, 17));

    Box().settings.style = 0x4;
    PressKey(VK_UP);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Stepping, StopsAtTheEndOfTheRangeWithoutAWarning) {
    Box().settings.style = 0x800;
    mouse->Press(kLower);
    EXPECT_EQ(TextAfter(2000), L"0 mm");
    mouse->Release();
    PressKey(VK_DOWN);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Stepping, UpIsUpInARangeBelowZero) {
    Box().settings.minimum = -100 * kMm;
    Box().settings.maximum = -10 * kMm;
    Box().SetUnit(Unit::kMillimetre);
    Box().SetValue(-50 * kMm);
    mouse->Click(kUpper);
    EXPECT_EQ(Text(), L"-49 mm");
}

TEST_F(Stepping, WithoutAValueOnlyReports) {
    Box().settings.hasValue = false;
    mouse->Click(kUpper);
    EXPECT_EQ(Text(), L"10 mm");
    EXPECT_THAT(Sent(), ElementsAre(16, 17));
}

TEST_F(Stepping, LosingTheFocusEndsTheSpinEvenInItsFirstStep) {
    owner.onCode = [&](int code) {
        if (code == 16) SetFocus(after);
    };
    mouse->Press(kUpper);
    EXPECT_EQ(GetCapture(), nullptr);
    SetFocus(window);
    KeyDown(VK_UP);
    EXPECT_EQ(TextAfter(2000), L"12 mm");
    EXPECT_THAT(Sent(), ElementsAre(16, 15, 17, 20, 16, 15, 17, 20));
}

}  // namespace
