/*
 * Checks the values behind the outline controls: which controls are enabled, checked or ambiguous,
 * how the two widths of an outline limit each other, how lengths turn into text and back, and how
 * a chosen colour reaches an outline. Most of it is tables of an input and its expected answers,
 * run through plain functions without a dialog. Lengths are in base units, of which a millimetre
 * has 10000. The colour test is the one that keeps state between calls, in a handle whose outline
 * may be shared.
 */
#include <NvxFOMUI/OutlineControlState.h>
#include <NvxHarness/ColorSelector.h>

#include "HostTest.h"

namespace {

using Helper = WFOMUIControlStateHelper;
using OutlineValues = HostTest;

// The lowest 19 bits set, so each field of the mask counts as known.
constexpr std::uint32_t kAll = 0x7FFFF;
constexpr int kMm = Unit::kMillimetre;

// 100 wide, with inner lines of 60 when it is enhanced.
HBX_OUTLINE MakeOutline(std::uint16_t kind, bool enhanced = false) {
    HBX_OUTLINE outline{.kind = kind, .width = 100};
    // Without this the outline has no inner lines at all, and their width reads as -1.
    if (enhanced) outline.wideLine = std::make_unique<HBX_KTR9_WIDELINE>(60);
    return outline;
}

// Joins the answers in the order of the questions. Each must be a single digit, so that the
// position in the text tells which question it belongs to.
std::string Answers(const Helper& helper, std::initializer_list<int (Helper::*)() const> questions) {
    std::string answers;
    for (const auto question : questions) answers += std::to_string((helper.*question)());
    return answers;
}

// A check state of 2 means mixed. An outline of kind 1 leaves only the width enabled, and its
// width reads as -1 although the record says 100. With the disable flag only the colour stays
// enabled. With nothing known, each control but the pattern combo is ambiguous.
TEST(OutlineControls, FollowTheKindAndTheKnownFields) {
    const struct {
        const char* name;
        HBX_OUTLINE outline;
        std::uint32_t known;
        int disable;
        const char* enabled;
        const char* checked;
        const char* ambiguous;
        int width;
    } cases[] = {
        {"solid, behind the fill", MakeOutline(0x12), kAll, 0, "111111100", "1010", "00000000", 100},
        {"dot-dash, scaled", MakeOutline(0x24), kAll, 0, "111111110", "0110", "00000000", 100},
        {"enhanced", MakeOutline(2, true), kAll, 0, "111111001", "0001", "00000000", 60},
        {"none", MakeOutline(1), kAll, 0, "000010000", "0010", "00000000", -1},
        {"disabled", MakeOutline(4, true), kAll, 1, "000100000", "0001", "00000000", 60},
        {"all mixed", MakeOutline(0x31), 0, 0, "111100000", "2200", "11011111", -1},
        {"only the pattern type known", MakeOutline(4), 0x20000, 0, "111111100", "2210", "11111110", 100},
        {"some known", MakeOutline(2, true), 0x16083, 0, "111111001", "0201", "01110010", 60},
        {"others known", MakeOutline(1, true), 0x6A804, 0, "111111101", "2010", "10001100", 60},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        WOutlineFlags flags{each.known};
        const Helper helper(each.outline, flags, each.disable);
        EXPECT_EQ(
            Answers(helper, {&Helper::ShouldArrowsControlsBeEnabled, &Helper::ShouldLineStyleRadioControlBeEnabled,
                             &Helper::ShouldOutlineCheckBoxesBeEnabled, &Helper::ShouldColorControlsBeEnabled,
                             &Helper::ShouldWidthControlsBeEnabled, &Helper::ShouldPatternComboControlsBeEnabled,
                             &Helper::ShouldEditStyleBeEnabled, &Helper::ShouldPatternLengthControlsBeEnabled,
                             &Helper::ShouldPatternWidthControlsBeEnabled}),
            each.enabled);
        EXPECT_EQ(
            Answers(helper, {&Helper::GetBehindFillControlCheckState, &Helper::GetScalePenControlCheckState,
                             &Helper::GetStandardRadioButtonCheckState, &Helper::GetEnhanceRadioButtonCheckState}),
            each.checked);
        EXPECT_EQ(Answers(helper, {&Helper::IsLeftArrowAmbiguous, &Helper::IsRigthArrowAmbiguous,
                                   &Helper::IsPatternComboAmbiguous, &Helper::IsColorComboAmbiguous,
                                   &Helper::IsPatternLengthAmbiguous, &Helper::IsPatternWidthAmbiguous,
                                   &Helper::IsWidthAmbiguous, &Helper::IsLineStyleRadioControlAmbiguous}),
                  each.ambiguous);
        // An enhanced outline shows the width of its inner lines, 60, and a plain one its own 100.
        EXPECT_EQ(helper.GetWidthComboValue(), each.width);
    }
    // Without an outline there is no pattern to name, even if the flags call everything known.
    EXPECT_EQ(OUTGetPatternType({kAll}, nullptr), EOUTPattern::Unknown);
}

TEST(OutlineWidths, KeepTheInnerLinesWithinTheOutline) {
    using State = std::array<std::int64_t, 4>;
    constexpr auto kFromCombo = Helper::SetOutlineWidthFromComboValue;
    const struct {
        const char* name;
        HBX_OUTLINE outline;
        decltype(OUTSetWidth)* set;
        int width;
        // Kind, width, inner width and mask. The entries are 64 bits wide so that both -1 and
        // 0xFFFFFFFE fit. In the mask, 0x1 goes with a changed kind, 0x80 with the width and
        // 0x40000 with the inner width: 40 set on an outline with inner lines of 60 lowers both
        // and gives 0x40080.
        State kindWidthInnerAndKnown;
    } cases[] = {
        {"0 removes it", MakeOutline(0x12), OUTSetWidth, 0, {1, 0, -1, 0x81}},
        {"so does -1", MakeOutline(0x22, true), OUTSetInnerLinesWidth, -1, {1, 0, 60, 0x81}},
        {"a width brings it back", MakeOutline(0x31), OUTSetWidth, 7, {0x32, 7, -1, 0x81}},
        {"narrower than the inner lines", MakeOutline(2, true), OUTSetWidth, 40, {2, 40, 40, 0x40080}},
        {"compared without sign", MakeOutline(2, true), OUTSetWidth, -2, {2, 0xFFFFFFFE, 60, 0x80}},
        {"wider than the outline", MakeOutline(2, true), OUTSetInnerLinesWidth, 150, {2, 150, 150, 0x40080}},
        {"no inner lines", MakeOutline(2), OUTSetInnerLinesWidth, 150, {2, 100, -1, 0}},
        {"the combo of an enhanced one", MakeOutline(2, true), kFromCombo, 80, {2, 100, 80, 0x40000}},
        {"the combo of a plain one", MakeOutline(4), kFromCombo, 80, {4, 80, -1, 0x80}},
    };
    // Taken by value, since the setter changes the outline and the table is const.
    for (auto each : cases) {
        WOutlineFlags flags;
        each.set(each.width, each.outline, flags);
        EXPECT_EQ((State{each.outline.kind, each.outline.width, OUTGetInnerLinesWidth(each.outline), flags.mask}),
                  each.kindWidthInnerAndKnown)
            << each.name;
        // Holds even where the mask stays 0, as with an inner width for an outline that has no
        // inner lines.
        EXPECT_TRUE(flags.updated) << each.name;
    }
}

TEST_F(OutlineValues, AreWrittenWithTheirUnitWhenItFits) {
    constexpr auto kPlain = OUTDPDN_ConvertValueBaseToUnit;
    constexpr auto kPrecise = OUTDPDN_ConvertValueBaseToUnitEx;
    const auto write = [](auto function, double value, int unit, double factor, int decimals) {
        // The function gets no size, so the caller must provide the 40 characters that it may
        // fill, the final zero included.
        std::vector<wchar_t> text(40);
        // Marks the buffer, so that a failing call is seen to leave the text alone.
        text[0] = L'?';
        const int answer = function(value, unit, 0, factor, decimals, text.data());
        return std::to_wstring(answer) + L':' + text.data();
    };
    NvxHarness::SetNumberFormat(L',', L'.');
    // 62600 / 10000 is 6.26, times the factor 2 is 12.52, with one decimal 12,5.
    EXPECT_EQ(write(kPlain, 62600, kMm, 2, 1), L"1:12,5 mm");
    // 2 to the 119th has 36 digits, which with " mm" and the final zero fill the 40 characters
    // exactly. The next power has 37 digits and loses its unit, and 1e40 has 41 digits and fails.
    EXPECT_EQ(write(kPlain, 0x1p119 * 1e4, kMm, 1, 0), L"1:664613997892457936451903530140172288 mm");
    EXPECT_EQ(write(kPlain, 0x1p120 * 1e4, kMm, 1, 0), L"1:1329227995784915872903807060280344576");
    EXPECT_EQ(write(kPlain, 1e44, kMm, 1, 0), L"0:?");
    EXPECT_EQ(write(kPlain, 1, Unit::kNone, 1, 0), L"0:?");

    // 23 base units are 0.0023 mm. The plain function rounds this to 0, while the other adds
    // decimals until a digit other than 0 appears.
    EXPECT_EQ(write(kPlain, 23, kMm, 1, 1), L"1:0 mm");
    EXPECT_EQ(write(kPrecise, 23, kMm, 1, 1), L"1:0,002 mm");
    EXPECT_EQ(write(kPrecise, 0, kMm, 1, INT32_MIN), L"1:0 mm");
    EXPECT_EQ(write(kPrecise, 23, kMm, 1, 20), L"0:?");
    EXPECT_EQ(write(kPrecise, 23, Unit::kNone, 1, 1), L"0:?");
}

// The base value is the number times its unit, divided by the factor: -3 cm is -300000, and the
// factor 2 makes it -150000. A missing unit is taken as the one passed in. Only 38 characters are
// read, so 37 blanks before "12" leave the 1.
TEST_F(OutlineValues, AreReadWithEitherSeparatorAndAnyUnitName) {
    const struct {
        std::wstring text;
        double factor;
        std::optional<double> base;
    } cases[] = {
        {L"2,5", 1, 25000},      {L" +2.5", 1, 25000},  {L"-3 cm extra", 2, -150000},
        {L"0,5INCH", 1, 127000}, {L"2 metres", 1, 2e7}, {std::wstring(37, L' ') + L"12", 1, 10000},
        {L"2.5,1", 1, {}},       {L"2 %", 1, {}},       {L"", 1, {}},
        {L"mm", 1, {}},          {L"inf", 1, {}},       {L"nan mm", 1, {}},
        {L"1e39", 1, {}},        {L"2", 0, {}},
    };
    NvxHarness::SetNumberFormat(L',', L'.');
    for (const auto& each : cases) {
        SCOPED_TRACE(NvxUtils::String::ToUtf8(each.text));
        // Starts as neither a result nor 0, because a failed reading must set the value to 0.
        double value = 9;
        EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(each.text.c_str(), kMm, 0, each.factor, &value), each.base ? 1 : 0);
        EXPECT_EQ(value, each.base.value_or(0));
    }
}

// The step is the unit times the factor, so millimetres with 0.5 give 5000, and -4999 is one away
// from -5000. A point is 254000 / 72, about 3527.8, near enough to 3528. 10002 is two away from
// 10000 and stays.
TEST_F(OutlineValues, SnapToAWholeUnitWithinOneBaseUnit) {
    EXPECT_DOUBLE_EQ(OUTDPDN_ConvertValueUnitToDouble(3528, Unit::kPoint, 0, 1), 254000.0 / 72);
    EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(-4999, kMm, 0, 0.5), -5000);
    EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(10002, kMm, 0, 1), 10002);
}

// A factor of 0 makes a step of 0, which nothing can be divided by. With 1e300 the nearest
// multiple to -5 is 0, five units away. The value then comes back unchanged.
TEST_F(OutlineValues, KeepTheValueWhenNoWholeUnitCanBeReached) {
    const struct {
        std::int32_t value;
        double factor;
    } cases[] = {
        {10002, 0}, {1, 0}, {0, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 1e-300}, {-5, 1e300},
    };
    for (const auto& [value, factor] : cases) {
        EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(value, kMm, 0, factor), value) << value << " by " << factor;
    }
}

TEST_F(OutlineValues, AChosenColourGoesIntoACopyOfTheOutline) {
    const CLR_COLORSPEC red = CLR_COLORSPEC::MakeRGB(255, 0, 0);
    std::optional<CLR_COLORSPEC> choice = red;
    NvxHarness::ColorRequest shown;
    // Reads choice at each call, so a later reset makes the same selector answer without a colour.
    NvxHarness::OnColorSelector([&](const NvxHarness::ColorRequest& request) {
        shown = request;
        return choice;
    });
    WOutlineHandle handle;
    const auto choose = [&] { return FOMUIGetColor(nullptr, &handle, nullptr, nullptr); };
    const auto held = [&] { return handle.GetRefCountOutline()->GetHBXOutline(); };

    // The handle is still empty here, and choosing a colour gives it an outline of kind 2.
    ASSERT_EQ(choose(), 1);
    EXPECT_EQ(held().kind, 2);
    for (const auto& [kind, coloured] : {std::pair{0x31, 2}, {0x14, 0x14}}) {
        handle.SetRefCountOutline(std::make_unique<WRefCountOutline>(MakeOutline(kind, true)));
        // Shares the outline with handle. If the colour were written in place, this one would turn
        // red as well.
        const WOutlineHandle other = handle;
        EXPECT_EQ(choose(), 1);
        EXPECT_EQ(held().kind, coloured);
        EXPECT_EQ(held().color, red);
        EXPECT_EQ(OUTGetInnerLinesWidth(held()), 60);
        EXPECT_NE(other.GetRefCountOutline()->GetHBXOutline().color, red);
    }

    // Both a selector that cannot be created and one left without a choice must keep the very same
    // outline, hence the comparison of pointers.
    const WRefCountOutline* before = handle.GetRefCountOutline();
    {
        const NvxHarness::Failing failing("CreateColorSelector");
        EXPECT_EQ(choose(), 0);
    }
    choice.reset();
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(handle.GetRefCountOutline(), before);
    EXPECT_EQ(shown.dialog.ToString(), L"e36af7eb-0876-ba91-4380-715c27cc22c3");
    EXPECT_EQ(shown.color, red);
    EXPECT_EQ(shown.reference, red);
    EXPECT_EQ(shown.options, 3);
}

}  // namespace
