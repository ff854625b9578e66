/*
 * Covers the numeric entry control from the creation of its window to its destruction in the
 * middle of a notification. Tests of the value work on Box() directly and compare the text of the
 * edit. Tests of input send keys and mouse events and compare the codes that the owner recorded,
 * where the order counts. Painting is judged by single pixels of a screenshot against the colours
 * of the current scheme. Many tests change `settings` between two calls, because the control
 * consults them anew each time.
 */
#include <NvxFOMUI/Functions.h>

#include <cmath>

#include "NumboxFixture.h"

namespace {

using NvxHarness::Screenshot;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using WindowPainter::SchemeColor;

std::uint32_t Scheme(SchemeColor record) { return WindowPainter::Schemes().GetColor(record).Packed(); }

TEST_F(NumboxTest, ItsClassIsRegisteredOnceAndItsWindowLosesTheSystemBorder) {
    // Counts from here on, when the fixture already has its control, so a registration repeated by
    // the restart would show.
    const NvxHarness::CallProbe registrations("RegisterClass");
    RestartHost();
    EXPECT_EQ(registrations.Count(), 0);
    EXPECT_EQ(GetClassInfoW(L"QLM60_Numbox").value().style, 0x4083U);

    HWND bordered = CreateWindowExW({.className = L"QLM60_Numbox", .style = 0x10800000, .exStyle = 0x20201});
    // Of the style bits, 0x00800000 is gone and 0x02000000 has been added; of the extended style
    // only the lowest bit is left.
    EXPECT_EQ(GetWindowStyles(bordered).style, 0x12000000U);
    EXPECT_EQ(GetWindowStyles(bordered).exStyle, 1U);
    // A window of another class yields null rather than a wrong object.
    EXPECT_EQ(WNumbox::FromWindow(CreateWindowExW({})), nullptr);
}

TEST_F(NumboxTest, MakesItsEditOnceWithTheDialogsFont) {
    HFONT font = CreateFontIndirectW({.height = 14});
    SendMessageW(owner.GetSafeHwnd(), WM_SETFONT, ToParam(font));
    window = AddChild(L"QLM60_Numbox", 101, {0, 0, 100, 20});
    Box().settings.style = 0x8;
    {
        // The failure lasts to the end of this block. It must leave the control able to make its
        // edit on the next attempt.
        const NvxHarness::Failing failing("CreateWindow");
        EXPECT_EQ(Box().CreateEdit(WS_VISIBLE), 0);
    }
    EXPECT_EQ(Box().CreateEdit(WS_VISIBLE | ES_AUTOHSCROLL), 1);
    // A second call is refused and leaves the first edit alone, whose style is checked next.
    // ES_AUTOHSCROLL was asked for, but is absent under the style set above.
    EXPECT_EQ(Box().CreateEdit(0), 0);
    EXPECT_EQ(GetWindowStyles(Edit()).style, WS_VISIBLE);
    EXPECT_EQ(SendMessageW(Edit(), WM_GETFONT), ToParam(font));
    SendMessageW(Edit(), WM_IME_CHAR, L'5');
    EXPECT_EQ(Text(), L"");
}

TEST_F(NumboxTest, ItsEditFollowsItsSizeResolutionAndState) {
    // The edit's rectangle relative to the control's corner, so that the owner's place on the
    // screen does not matter.
    const auto editRect = [&] {
        const POINT origin = ClientToScreen(window, {});
        return GetWindowRect(Edit()).Offset(-origin.x, -origin.y);
    };
    EXPECT_EQ(editRect(), (CRect{1, 1, 85, 19}));
    NvxHarness::SetDpi(owner.GetSafeHwnd(), 192);
    EXPECT_EQ(editRect(), (CRect{2, 2, 170, 38}));

    EnableWindow(window, false);
    EXPECT_FALSE(IsWindowEnabled(Edit()));
    ShowWindow(window, false);
    // Looks at the edit's own style bit, since a child of a hidden window is not visible in any
    // case.
    EXPECT_EQ(GetWindowStyles(Edit()).style & WS_VISIBLE, 0U);
}

TEST_F(NumboxTest, ShowsTheValueAsItsSettingsSay) {
    // The value 125004 is 12.5004 mm, which three decimals turn into 12.5, as zeros at the end are
    // dropped. Whole numbers are cut towards zero and held within 32 bits. The negative ones need
    // style 0x1000, or the minimum of 0 would replace them. For pixels, 0 decimals still gives
    // two: 0.1 / 25.4 * 96 = 0.378 is shown as 0.38.
    const struct {
        const char* name;
        int unit;
        std::uint32_t style;
        std::uint32_t decimals;
        double value;
        NvxStringT text;
    } cases[] = {
        {"with its unit", 2, 0, 3, 125004, L"12.5 mm"},
        {"without it", 2, 0x8000, 3, 125000, L"12.5"},
        {"whole", 0, 0, 3, 2.9, L"2"},
        {"whole and negative", 0, 0x1000, 3, -2.9, L"-2"},
        {"whole beyond 32 bits", 0, 0x1000, 3, 1e12, L"2147483647"},
        {"whole below 32 bits", 0, 0x1000, 3, -1e12, L"-2147483648"},
        {"pixels with two decimals", 6, 0, 0, 1000, L"0.38 px"},
        {"pixels with automatic decimals", 6, 0, 10000, 1000, L"0.377953 px"},
        {"scaled", 22, 0x40, 3, 0.25, L"25 %"},
        {"clamped", 2, 0, 3, 1200 * kMm, L"1000 mm"},
        {"not validated", 2, 0x1000, 3, 1200 * kMm, L"1200 mm"},
        {"not a number", 2, 0, 3, NAN, L"0 mm"},
        {"too long", 22, 0x1000, 0, 0x1p120, L"1329227995784915872903807060280"},
    };
    // Set for all cases, but it counts only with style 0x40, where 0.25 * 100 gives 25.
    Box().settings.displayFactor = 100;
    for (const auto& each : cases) {
        Box().settings.style = each.style;
        Box().settings.decimals = each.decimals;
        Box().SetDisplayUnit(each.unit);
        EXPECT_EQ(Box().SetValue(each.value), 1);
        EXPECT_EQ(Text(), each.text) << each.name;
    }
    // Values set by the program are not reported to the owner, and the clamped one raises no
    // warning without style 0x800.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(NumboxTest, AValueTextThatWouldNotFitLosesDecimalsAndThenItsUnitButStillReadsAsTheValue) {
    // The text may have 31 characters. A third of a millimetre keeps 26 decimals beside its unit,
    // and 25 when the minus sign takes a place. The 29 digits of the last case would need 32
    // characters with the unit, so the unit goes and no digit does.
    const struct {
        const char* name;
        std::uint32_t decimals;
        double value;
        NvxStringT text;
    } cases[] = {
        {"fewer decimals", 60, kMm / 3, L"0.33333333333333337034076749 mm"},
        {"fewer decimals below zero", 1000, -kMm / 3, L"-0.3333333333333333703407675 mm"},
        {"no unit", 3, 1e29 * kMm, L"99999999999999991433150857216"},
    };
    Box().settings.style = 0x1000;
    for (const auto& each : cases) {
        Box().settings.decimals = each.decimals;
        Box().SetValue(each.value);
        EXPECT_EQ(Text(), each.text) << each.name;
        EXPECT_LE(Text().GetLength(), 31U) << each.name;
        double read = 0;
        // Unit 2 is assumed where the text names none, so the text that lost its unit is still
        // read as millimetres.
        EXPECT_TRUE(WUnit::GetDefaultWUnit().Parse(2, Text().GetView(), &read, 4095, 0)) << each.name;
        EXPECT_NEAR(read * kMm, each.value, std::abs(each.value) * 1e-9) << each.name;
    }
}

TEST_F(NumboxTest, TheSameTextLeavesTheSelectionAlone) {
    SetFocus(window);
    // 10.0001 mm is still shown as 10 mm, so the edit is not written to and keeps its selection.
    // The 11 mm below replace the text.
    Box().SetValue(10 * kMm + 1);
    EXPECT_TRUE(IsAllSelected());
    Box().SetValue(11 * kMm);
    EXPECT_FALSE(IsAllSelected());
}

TEST_F(NumboxTest, ReadsOtherUnitsAndKeepsTheValueForWhatItCannotRead) {
    // The comma is now the decimal sign, yet the point in the second text is still read as one.
    NvxHarness::SetNumberFormat(L',', L'.');
    // With true the answer is in internal units, with false in the displayed unit: 12.5 * 10000
    // here, and 0.5 * 25.4 below.
    EXPECT_DOUBLE_EQ(Box().ParseText(L"12,5 mm", true), 125000);
    EXPECT_DOUBLE_EQ(Box().ParseText(L"0.5IN", false), 12.7);
    EXPECT_DOUBLE_EQ(Box().ParseText(L"wide", false), 10);

    Box().settings.style = 0x40;
    Box().settings.displayFactor = 100;
    EXPECT_DOUBLE_EQ(Box().ParseText(L"50", false), 0.5);
    // A factor of 0 must do no harm to the division. Text without a number gives the current
    // value, untouched by the factor.
    for (const double factor : {100.0, 0.0}) {
        Box().settings.displayFactor = factor;
        EXPECT_EQ(Box().ParseText(L"", true), 10 * kMm);
    }
}

TEST_F(NumboxTest, GetValueReadsAndClampsTheTextUnlessValidationIsOff) {
    Enter(L"2 m");
    Box().settings.style = 0x1000;
    // Without validation the typed text is not even read, and the stored value comes back.
    EXPECT_EQ(Box().GetValue(), 10 * kMm);
    Box().settings.style = 0x800;
    // Reading clamps 2000 mm to the maximum but neither rewrites the text nor warns, even with the
    // style that makes SetValue warn.
    EXPECT_EQ(Box().GetValue(), 1000 * kMm);
    EXPECT_EQ(Text(), L"2 m");
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(NumboxTest, WarnsOfAValueOutOfRangeButNotFromInsideTheWarning) {
    Box().settings.style = 0x800;
    NvxHarness::OnMessage([&](const NvxHarness::Message& message) {
        messages.push_back(message.text);
        // Sets another bad value while the warning is open. A warning for that one would call this
        // handler again, and so on without end.
        return Box().SetValue(-5);
    });
    // The maximum itself is still allowed, so only the two calls after it warn.
    Box().SetValue(1000 * kMm);
    Box().SetValue(1001 * kMm);
    Box().SetValue(-1);
    EXPECT_THAT(messages,
                ElementsAre(L"The value must lie between 0 mm and 1000 mm millimetres. It has been set to 1000 mm "
                            L"millimetres.",
                            testing::_));
}

TEST_F(NumboxTest, AValidatorTakesThePlaceOfTheRange) {
    Box().settings.unitParameter = 7.9;
    Box().settings.displayFactor = 1;
    Codes arguments;
    Box().settings.validator = [&](double* value, int unit, int argument) {
        EXPECT_EQ(unit, 2);
        arguments.push_back(argument);
        // Puts 2000 mm in place of the value and accepts only a value that was 2000 mm already.
        // The first Validate therefore fails and the later ones succeed.
        return std::exchange(*value, 2000 * kMm) == 2000 * kMm;
    };
    EXPECT_EQ(Box().Validate(), 0);
    for (const std::uint32_t style : {0x20, 0x60}) {
        Box().settings.style = style;
        EXPECT_EQ(Box().Validate(), 1);
    }
    // The styles decide what the validator is told: 0 without any, the unit parameter 7.9 cut to 7
    // with 0x20, and the display factor 1 once 0x40 is added.
    EXPECT_THAT(arguments, ElementsAre(0, 7, 1));
    Box().SetValue(0);
    // 2000 mm is above the maximum of 1000 mm, which is not applied while there is a validator.
    EXPECT_EQ(Text(), L"2000 mm");
}

TEST_F(NumboxTest, AUnitReachesTheTextAndTheLabelsAndAnInvalidOneNothing) {
    Box().settings.unitLabel = MakeLabel(201);
    Box().settings.unitControl = MakeLabel(202);
    const auto texts = [&] {
        HWND dialog = owner.GetSafeHwnd();
        return Texts{Text(), GetWindowTextW(GetDlgItem(dialog, 201)), GetWindowTextW(GetDlgItem(dialog, 202))};
    };
    EXPECT_EQ(Box().SetUnit(5), 1);
    // A refused unit leaves the text and both labels as the 5 before it set them.
    for (const int invalid : {0, -1, 40}) EXPECT_EQ(Box().SetUnit(invalid), 0);
    EXPECT_THAT(texts(), ElementsAre(L"1 cm", L"centimetres", L"centimetres"));

    Box().settings.style = 0x2;
    EXPECT_EQ(Box().SetUnit(Unit::kGridStep), 1);
    // A grid step is 12.7 mm here, and 10 / 12.7 = 0.787. Style 0x2 shortens the name in the unit
    // label but not in the other control.
    EXPECT_THAT(texts(), ElementsAre(L"0.787 gs", L"gs", L"grid steps"));
    DestroyWindow(window);
    // The settings own the label, so its window goes with the control.
    EXPECT_EQ(GetDlgItem(owner.GetSafeHwnd(), 201), nullptr);
}

TEST_F(NumboxTest, TheIncrementIsTheOwnersOrElseAutomatic) {
    // -1 stands for the current unit and gives internal units, while a named unit gives the step
    // in that unit.
    EXPECT_DOUBLE_EQ(Box().GetIncrement(-1), kMm);
    Box().settings.style = 0x100;
    EXPECT_DOUBLE_EQ(Box().GetIncrement(2), 1);
    EXPECT_DOUBLE_EQ(Box().GetIncrement(4), 0.1);
    Box().settings.style = 0x300;
    EXPECT_DOUBLE_EQ(Box().GetIncrement(4), 10);

    Box().settings.unitIncrements.AddValue(4, 0);
    // This is 10 mm in units of 72 to the inch, about 28.35.
    EXPECT_DOUBLE_EQ(Box().GetIncrement(4), 10 / 25.4 * 72);
    Box().settings.unitIncrements.AddValue(5, 500);
    Box().SetUnit(5);
    // 500 cm would be 5000 mm, which the maximum cuts to 1000.
    EXPECT_DOUBLE_EQ(Box().GetIncrement(-1), 1000 * kMm) << "at most the maximum";
    EXPECT_DOUBLE_EQ(Box().GetIncrement(23), 1000 * kMm) << "angles take it as it is";
}

TEST_F(NumboxTest, TypingIsReportedAndEnterCommitsAndPressesTheDefaultButton) {
    SetFocus(window);
    EXPECT_EQ(GetFocus(), Edit());
    Type(L"1in");
    PressKey(VK_INSERT);
    // Three for the typed characters and one for the Insert key.
    EXPECT_THAT(Sent(), ElementsAre(19, 19, 19, 19));
    PressKey(VK_RETURN);
    // The commit is reported first. The 19 after it comes with the rewritten text, as 1 in turns
    // into 25.4 mm.
    EXPECT_THAT(Sent(), ElementsAre(15, 19));
    EXPECT_EQ(Text(), L"25.4 mm");

    // Until now the owner had no default button, and Enter sent command 1. From here on it must
    // send the button's 77.
    CreateWindowExW({L"BUTTON", {}, BS_DEFPUSHBUTTON, {}, owner.GetSafeHwnd(), 77});
    Enter(L"wide");
    PressKey(VK_RETURN);
    EXPECT_THAT(Sent(), ElementsAre(15, 19));
    EXPECT_EQ(Text(), L"25.4 mm");
    PressKey(VK_ESCAPE);
    EXPECT_THAT(owner.commands, ElementsAre(Pair(1, nullptr), Pair(77, nullptr), Pair(2, nullptr)));
}

TEST_F(NumboxTest, LeavingCommitsOnlyAChangedText) {
    SetFocus(window);
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), after);
    // The text is as it was, so only the leaving is reported.
    EXPECT_THAT(Sent(), ElementsAre(20));

    Enter(L"3 cm");
    {
        const NvxHarness::HeldKey shift(VK_SHIFT);
        PressKey(VK_TAB);
    }
    EXPECT_EQ(GetFocus(), before);
    // The leaving is reported before the commit.
    EXPECT_THAT(Sent(), ElementsAre(20, 15));
    EXPECT_EQ(Text(), L"30 mm");

    // Without a value an empty text is a valid state, so leaving it commits nothing and puts no
    // number in.
    Box().settings.hasValue = false;
    Enter(L"");
    SetFocus(after);
    EXPECT_THAT(Sent(), ElementsAre(20));
    EXPECT_EQ(Text(), L"");
}

TEST_F(NumboxTest, OnAPropertyPageEnterAndEscapePressTheSheetsButtons) {
    NvxHarness::SetDialogTemplate(
        1, {{.controls = {{.className = L"BUTTON", .id = 1}, {.className = L"BUTTON", .id = 2}}}});
    NvxHarness::SetDialogTemplate(2, {{.controls = {{.className = L"QLM60_Numbox", .id = kNumboxId}}}});
    Recording<WCmnUI_PropertySheet> sheet(1);
    Recording<WCmnUI_PropertyPage> page(2);
    ASSERT_TRUE(sheet.CreateModeless(nullptr, WS_VISIBLE) && sheet.AddPage(page));
    window = GetDlgItem(page.GetSafeHwnd(), kNumboxId);
    Box().CreateEdit(WS_VISIBLE);

    SetFocus(window);
    NvxHarness::KeyDown(VK_RETURN);
    NvxHarness::KeyDown(VK_CANCEL);
    EXPECT_THAT(page.codes, ElementsAre(15));
    // The page gets the commit but no command. Those go to the sheet and carry the handle of its
    // button, whereas a plain dialog gets a null handle.
    EXPECT_THAT(page.commands, IsEmpty());
    EXPECT_THAT(sheet.commands,
                ElementsAre(Pair(1, GetDlgItem(sheet.GetSafeHwnd(), 1)), Pair(2, GetDlgItem(sheet.GetSafeHwnd(), 2))));
}

TEST_F(NumboxTest, PaintsItsFrameAndButtonsByState) {
    const auto look = [&] {
        const Picture picture = Screenshot(window);
        // One pixel each of the frame, the upper button and the lower button.
        return std::vector{picture.Pixel(0, 10), picture.Pixel(86, 2), picture.Pixel(86, 17)};
    };
    const std::uint32_t face = Scheme(SchemeColor::Face);
    const std::uint32_t hot = Scheme(SchemeColor::Highlight);
    const std::uint32_t strong = Scheme(SchemeColor::HighlightBorder);
    EXPECT_THAT(look(), ElementsAre(Scheme(SchemeColor::Border), face, face));
    mouse->MoveTo(kLower);
    // The cursor over one button lights both, but only the pressed one takes the strong colour.
    EXPECT_THAT(look(), ElementsAre(strong, hot, hot));
    mouse->Press(kLower);
    EXPECT_THAT(look(), ElementsAre(strong, hot, strong));
    mouse->Release();
    EXPECT_THAT(look(), ElementsAre(strong, hot, hot));
    // The control is 100 pixels wide, so this is outside it, and the look must return to that at
    // the start.
    mouse->MoveTo({150, 10});
    EXPECT_THAT(look(), ElementsAre(Scheme(SchemeColor::Border), face, face));

    // This pixel lies in the field, left of the buttons; a disabled control paints it in the face
    // colour.
    EXPECT_EQ(Screenshot(window).Pixel(80, 10), Scheme(SchemeColor::Window));
    EnableWindow(window, false);
    EXPECT_EQ(Screenshot(window).Pixel(80, 10), face);
}

TEST_F(NumboxTest, AFieldThatGrewPastTheImageLimitIsPaintedClipped) {
    // 120 x 24 pixels at 1 dpi are 57600 x 11520 at 480 dpi, more than any image may have.
    NvxHarness::SetDpi(owner.GetSafeHwnd(), 1);
    window = AddChild(L"QLM60_Numbox", 101, {0, 0, 120, 24});
    Box().CreateEdit(WS_VISIBLE);
    NvxHarness::SetDpi(owner.GetSafeHwnd(), 480);
    // Ends the test if the field did not grow, since a small one would be painted without reaching
    // the limit.
    ASSERT_EQ(GetClientRect(window), (CRect{0, 0, 57600, 11520}));

    const Picture picture = Screenshot(window);
    EXPECT_EQ(picture.Pixel(0, 100), Scheme(SchemeColor::Border));
    EXPECT_EQ(picture.Pixel(1000, 1000), Scheme(SchemeColor::Window));
}

TEST_F(NumboxTest, WithTheFlatLookTheFrameShowsOnlyUnderTheCursorOrWithTheFocus) {
    NvxHarness::SetLook({.flat = true});
    const auto frame = [&] { return Screenshot(window).Pixel(0, 10); };
    EXPECT_EQ(frame(), Scheme(SchemeColor::Face));
    mouse->MoveTo({20, 10});
    EXPECT_EQ(frame(), Scheme(SchemeColor::HighlightBorder));
    mouse->MoveTo({150, 10});
    EXPECT_EQ(frame(), Scheme(SchemeColor::Face));
    SetFocus(window);
    // The focus shows the frame in its plain colour, even though the cursor has left.
    EXPECT_EQ(frame(), Scheme(SchemeColor::Border));
    SetFocus(after);
    EXPECT_EQ(frame(), Scheme(SchemeColor::Face));
}

TEST_F(NumboxTest, ItsOwnerMayDestroyItFromAnyNotification) {
    // The last use opens the modal dialog, which this closes with Enter.
    NvxHarness::OnModalDialog(8898, [](HWND) { PressKey(VK_RETURN); });
    // Each entry is a way of use that sends notifications: typing, the mouse button, the arrow
    // key, a command for a unit and the settings dialog.
    const std::function<void()> uses[] = {
        [&] { PressKey(VK_DELETE), Type(L"5"), PressKey(VK_RETURN), Type(L"5"), SetFocus(after); },
        [&] { mouse->Press(kUpper), AdvanceClock(1000), mouse->Release(); },
        [&] { NvxHarness::KeyDown(VK_UP), AdvanceClock(1000), SetFocus(after); },
        [&] { SendMessageW(window, WM_COMMAND, 4); },
        [&] { SendMessageW(window, WM_COMMAND, 43083); },
    };
    for (const auto& use : uses) {
        std::size_t fatal = 1;
        // Destroys the control at its first notification, then in a new run at its second, and so
        // on. The loop ends when a whole use passes with the control alive, so each notification
        // has had its turn.
        for (;; ++fatal) {
            DestroyWindow(window);
            AddNumbox();
            SetFocus(window);
            Sent();
            owner.onCode = [&](int) {
                if (owner.codes.size() == fatal) DestroyWindow(window);
            };
            use();
            if (IsWindow(window)) break;
            // Gives timers left running the time to fire. No further code may arrive and no
            // capture may remain.
            AdvanceClock(1000);
            EXPECT_EQ(Sent().size(), fatal);
            EXPECT_EQ(GetCapture(), nullptr);
        }
        // Had the first run ended the loop, the use would have sent nothing and proved nothing.
        EXPECT_GT(fatal, 1U);
    }
    // The callback refers to `fatal`, which ended with the loop.
    owner.onCode = nullptr;

    Box().settings.style = 0x800;
    // Here the whole dialog goes while the warning is open, and SetValue must still return
    // normally to its caller.
    NvxHarness::OnMessage([&](const NvxHarness::Message&) { return DestroyWindow(owner.GetSafeHwnd()), true; });
    EXPECT_EQ(Box().SetValue(-1), 1);
    EXPECT_EQ(WNumbox::FromWindow(window), nullptr);
}

}  // namespace
