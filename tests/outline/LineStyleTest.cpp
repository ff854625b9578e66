/*
 * Drives the dialog that edits a dot-dash pattern, and the call that applies its result to an
 * outline. The LineStyle fixture opens the dialog on a record, plays a person through a callback
 * or presses on the marker canvas, and reads the cells back as a string of digits, 1 for a dash
 * and 0 for a gap. ApplyNewOutline runs the same dialog from one level higher and watches the
 * outline and the list of presets. A callback has to be registered before the dialog is shown,
 * because showing it returns only with the result.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHost/model/LinePatterns.h>
#include <NvxHost/resources/Resources.h>

#include "OutlineTest.h"

namespace {

using Framework::Modifier;
using NvxHarness::MarkerControl;
using Sample::kEditLineStyle;

using Lengths = std::vector<int>;

// Powers of two, so that pixels survive the way through fractions.
constexpr CSize kCanvas{1024, 64};
// Half of the canvas height of 64, where the cells have their markers. Offsets from it, such as
// -11 or +5, probe how far a marker or the dragger reaches.
constexpr int kRow = 32;
// A single notification carries both names, so this counts as one element in the expected lists.
const NvxStringT kPreviewNames = L"LinePreviewXmlItem,LinePreviewImage";

// Reads only the first count entries, so the count must not exceed the stored array. The case with
// a count of 500 therefore compares whole records instead.
Lengths LengthsOf(const HBX_DOTDASHSPEC& record) {
    return {record.lengths.begin(), record.lengths.begin() + record.count};
}

// Turns each digit into a cell, so "107" gives the cells 1, 0 and 7. The dragger has to move
// along, because its position decides how many cells belong to the pattern.
void Draw(EditLineStyleDS& editor, std::string_view row) {
    std::vector<Colors> cells;
    for (const char cell : row) cells.push_back(static_cast<Colors>(cell - '0'));
    editor.SetCellColors(cells);
    editor.SetDraggerPosition(static_cast<int>(row.size()));
}

class LineStyle : public HostTest {
protected:
    // Registers the person first, then shows the dialog. The result is 0 after a cancel and 2
    // after a replace.
    int Show(const std::function<void()>& person) {
        kEditLineStyle.WhenOpened([&](auto&) { person(); });
        return editor.ShowEditLineStyle(&record);
    }

    // The editor keeps its cells when the dialog has closed.
    MarkerControl Open(std::uint32_t dpi = 96) {
        Show([] {});
        return Sample::CanvasOf(editor, kCanvas, dpi);
    }

    // Cuts the text at the dragger, so cells behind it do not show up. This holds only while each
    // colour is a single digit, since a longer number would shift the cut.
    std::string Row() const {
        std::string row;
        for (const Colors cell : editor.GetCellColors()) row += std::to_string(static_cast<int>(cell));
        return row.substr(0, editor.GetDraggerPosition());
    }

    EditLineStyleDS& editor = Sample::AddNew<EditLineStyleDS>(AppContext());
    // Three dash cells and three gap cells, which load as 111000, the row that the click and sweep
    // tests start from.
    HBX_DOTDASHSPEC record{2, {3, 3}};
};

TEST_F(LineStyle, HasItsTable) {
    EXPECT_EQ(TableOf(editor),
              "[EditLineStyleDS], LineImageList r Framework::ImageList, LineMarkers rw NvxUtils::Any, "
              "SelectedLineMarker rw NvxUtils::Any, ConstraintEnforcer r NvxUtils::Any, NewMarkerHandler r "
              "NvxUtils::Any, LinePreviewXmlItem r WXmlNode, LinePreviewImage r Framework::ImageList, EnableReplace r "
              "int, OnCommitMarker command void, OnAdd command void, OnReplace command void, OnCancel command void, "
              "OnHelp command void");
    Invoke(editor, L"OnHelp");
    EXPECT_THAT(helpTopics, ElementsAre(L"IDDH_OUTLN_DIALOG"));
}

// Lengths below 1 count as 1, so 0, -4, 2 loads as 1, 0, 11. A count beyond the array stops at its
// ten entries, a lone dash gets a gap to reach two cells, and a huge gap is cut at sixty cells: 58
// dashes leave room for two.
TEST_F(LineStyle, LoadsAnyRecordAsTwoToSixtyCells) {
    const std::pair<HBX_DOTDASHSPEC, std::string> cases[] = {
        {{2, {3, 2}}, "11100"},
        {{3, {0, -4, 2}}, "1011"},
        {{1, {1}}, "10"},
        {{500, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}}, "10101010100"},
        {{3, {58, INT32_MAX, 5}}, std::string(58, '1') + "00"},
    };
    for (const auto& [given, row] : cases) {
        record = given;
        EXPECT_EQ(Show([&] { Invoke(editor, L"OnCancel"); }), 0);
        EXPECT_EQ(Row(), row);
        // Loading corrects only the cells; a cancel must leave even an absurd record as it was.
        EXPECT_EQ(record, given);
        EXPECT_EQ(Get<int>(editor, L"EnableReplace"), 1);
    }

    // An empty record is the exception: opening the dialog already writes the lengths 1, 1 into
    // it, and there is no old pattern to replace.
    record = {};
    Open();
    EXPECT_THAT(LengthsOf(record), ElementsAre(1, 1));
    EXPECT_EQ(Get<int>(editor, L"EnableReplace"), 0);
}

// The last cell saves as a gap whatever its colour. In "11011" the closing dash becomes one, which
// gives 2, 1, 1, 1, and in "101" it joins the gap before it, which gives 1, 2.
TEST_F(LineStyle, SavesRunsThatEndWithAGap) {
    const std::pair<const char*, Lengths> cases[] = {
        {"11100", {3, 2}}, {"11011", {2, 1, 1, 1}},        {"101", {1, 2}},
        {"11", {1, 1}},    {"1010101010", Lengths(10, 1)}, {"1010101011", Lengths(10, 1)},
    };
    for (const auto& [row, lengths] : cases) {
        const auto person = [&, row = row] {
            Draw(editor, row);
            Invoke(editor, L"OnReplace");
        };
        EXPECT_EQ(Show(person), 2);
        EXPECT_EQ(LengthsOf(record), lengths) << row;
    }
}

// A cell that is neither a dash nor a gap, written from outside, saves as the run it falls in, so that the pattern
// still ends with a gap as the canvas shows it.
TEST_F(LineStyle, AForeignCellSavesAsTheRunItFallsIn) {
    // A foreign cell differs from the current run, dash or gap, and so starts the opposite one. In
    // "1221" the first 2 ends the dash, the second ends the gap, and the last cell is a gap again:
    // 1, 1, 1, 1. The row in sameAs has to save the same lengths.
    const struct {
        const char* row;
        const char* sameAs;
        Lengths lengths;
    } cases[] = {
        {"1021", "1011", {1, 1, 1, 1}},
        {"1221", "1011", {1, 1, 1, 1}},
        {"121", "100", {1, 2}},
        {"1201", "1001", {1, 3}},
    };
    const auto saved = [&](std::string_view row) {
        Show([&] {
            Draw(editor, row);
            Invoke(editor, L"OnAdd");
        });
        return LengthsOf(record);
    };
    for (const auto& each : cases) {
        EXPECT_EQ(saved(each.row), each.lengths) << each.row;
        EXPECT_EQ(saved(each.sameAs), each.lengths) << each.sameAs;
    }
}

TEST_F(LineStyle, AnEleventhRunIsRefusedAndTheDialogStaysOpen) {
    // This hook hands over the dialog itself, so the test can see that the refused add has set no
    // result code. The code 1 that the cancel sets belongs to the dialog; the editor's own answer
    // is still 0.
    NvxHarness::OnDialog(kEditLineStyle.id, [&](NvxHarness::Dialog& dialog) {
        Draw(editor, "10101010101");
        Invoke(editor, L"OnAdd");
        EXPECT_FALSE(dialog.resultCode);
        Invoke(editor, L"OnCancel");
        EXPECT_EQ(dialog.resultCode, 1);
    });
    EXPECT_EQ(editor.ShowEditLineStyle(&record), 0);
    EXPECT_THAT(LengthsOf(record), ElementsAre(3, 3));
    EXPECT_THAT(messages, ElementsAre(Framework::Resources::GetString(L"b06ab9c7-a2d9-46cb-b037-ea6f1c0e2c6e")));
}

// At 96 dpi a cell is 10 pixels wide, so x = 40 is the left edge of cell 4. A marker reaches from
// 5 pixels above the row to 4 below it, which is why kRow + 5 misses. The first and last cells
// stay fixed, as a pattern begins with a dash and ends with a gap.
TEST_F(LineStyle, AClickOnOrBesideAMarkerFlipsAnInnerCell) {
    const struct {
        const char* name;
        POINT at;
        Modifier modifier;
        const char* row;
    } cases[] = {
        {"on a marker", {15, kRow}, Modifier::LeftButton, "101000"},
        {"in a corner", {40, kRow - 5}, Modifier::LeftButton, "111010"},
        {"a double click", {39, kRow + 4}, Modifier::DoubleClick, "111100"},
        {"the right button", {39, kRow + 4}, Modifier::RightButton, "111000"},
        {"below the row", {35, kRow + 5}, Modifier::LeftButton, "111000"},
        {"the first cell", {5, kRow}, Modifier::LeftButton, "111000"},
        {"the last cell", {55, kRow}, Modifier::LeftButton, "111000"},
    };
    for (const auto& each : cases) {
        // Opening again loads the unchanged record, so each case starts from 111000.
        MarkerControl control = Open();
        control.Click(control.AtPixel(each.at.x, each.at.y), each.modifier);
        EXPECT_EQ(Row(), each.row) << each.name;
        EXPECT_EQ(control.GetMarkers().size(), 63U);
    }
}

TEST_F(LineStyle, ASweepFlipsEachCellItEntersAndPutsTheMarkerBack) {
    MarkerControl control = Open();
    const Framework::Markers before = control.GetMarkers();
    Notifications sent(editor);
    control.Press(control.AtPixel(15, kRow));
    // The press itself has already flipped cell 1, hence the preview names before any drag.
    EXPECT_THAT(sent.Take(), ElementsAre(kPreviewNames, L"SelectedLineMarker"));

    // A drag rounds x / 10 to the nearest cell: 15 and 24 both give cell 2, and 25 gives cell 3.
    // Only the cell it lands on flips, so going from 2 to 15 leaves cell 1 alone. Staying in a
    // cell changes nothing, coming back flips it again, and the end cells at 50 and -3 do not
    // flip.
    const std::pair<int, const char*> steps[] = {{2, "101000"},  {15, "100000"}, {24, "100000"}, {25, "100100"},
                                                 {24, "101100"}, {50, "101100"}, {-3, "101100"}};
    for (const auto& [x, row] : steps) {
        control.Drag(control.AtPixel(x, kRow));
        EXPECT_EQ(Row(), row) << "at " << x;
    }
    // Drops what the drags have sent, so that the next list holds the release alone.
    sent.Take();
    control.Release();
    EXPECT_THAT(sent.Take(), ElementsAre(L"LineMarkers"));
    EXPECT_EQ(control.GetMarkers(), before);
}

TEST_F(LineStyle, TheDraggerSetsTheCountOnceItMoves) {
    MarkerControl control = Open();
    control.Press(control.AtPixel(60, kRow - 11));
    EXPECT_EQ(editor.GetDraggerPosition(), 6);
    // The count is x / 10 rounded to the nearest whole and kept from 2 to 60: 594 gives 59, 595
    // gives 60, and 0 gives 2.
    for (const auto& [x, count] : {std::pair{24, 2}, {25, 3}, {595, 60}, {594, 59}, {900, 60}, {0, 2}, {80, 8}}) {
        control.Drag(control.AtPixel(x, kRow));
        EXPECT_EQ(editor.GetDraggerPosition(), count) << "at " << x;
    }
    Notifications sent(editor);
    control.Release();
    EXPECT_THAT(sent.Take(), ElementsAre(L"LineMarkers", kPreviewNames, L"LineMarkers"));
    // The dragger is the last marker. On release it snaps to the end of the eighth cell, 8 * 10 =
    // 80.
    EXPECT_EQ(control.GetMarkers().back().x * kCanvas.cx, 80);
    EXPECT_EQ(control.GetMarkers().back().y * kCanvas.cy, kRow + 11);
}

TEST_F(LineStyle, AnOddPitchHasAPixelThatKeepsTheCount) {
    MarkerControl control = Open(144);
    // At 144 dpi a cell is 15 pixels wide, so the dragger of six cells stands at 90. The press
    // must catch it, or the unchanged count after the first drag would prove nothing.
    ASSERT_TRUE(control.Press(control.AtPixel(90, kRow)));
    // 37.5 / 15 is exactly 2.5 and keeps the count of 6, while 38 / 15 is just above it and gives
    // 3.
    control.Drag(control.AtPixel(37.5, kRow));
    EXPECT_EQ(editor.GetDraggerPosition(), 6);
    control.Drag(control.AtPixel(38, kRow));
    EXPECT_EQ(editor.GetDraggerPosition(), 3);
}

TEST_F(LineStyle, DrawsTheLastCellAsAGapOnTheCanvasAndInTheStrip) {
    MarkerControl control = Open();
    Draw(editor, "10721");
    control.Redraw();
    // The middles of six cells: dash, gap, two foreign colours in black, the final dash drawn as a
    // gap, and grey past the dragger at 50.
    const std::uint32_t cells[] = {kInk, kPaper, 0xFF000000, 0xFF000000, kPaper, 0xFF888888};
    for (int i = 0; i < 6; ++i) EXPECT_THAT(control.Canvas().Pixel(10 * i + 5, kRow), IsColor(cells[i])) << i;
    EXPECT_THAT(control.Canvas().Pixel(50, kRow + 8), IsColor(kInk, 8));
    EXPECT_THAT(control.Canvas().Pixel(44, kRow + 14), IsColor(kInk));

    Draw(editor, "111");
    const Picture strip = Sample::PreviewOf(editor, L"LinePreview", {100, 20});
    std::string shown;
    for (int x = 2; x < 100; x += 5) shown += strip.Pixel(x, 10) == kInk ? '1' : '0';
    // Samples lie one 5 pixel cell apart. The two blanks at either end are margins, and between
    // them 111 repeats as 110.
    EXPECT_EQ(shown, "00110110110110110100");
}

TEST_F(LineStyle, ValuesSetFromOutsideStayWithinTheSixtyCells) {
    EXPECT_EQ(Sample::PreviewOf(editor, L"LinePreview", {100, 20}).CountPixels(kInk), 0);
    MarkerControl control = Open();
    // Both values contradict each other: a count of 1000 over a single cell. The press at 585
    // still flips cell 58 and the missing cells read as gaps, so the row has sixty cells.
    editor.SetDraggerPosition(1000);
    editor.SetCellColors({Colors::Dash});
    control.Press(control.AtPixel(585, kRow));
    // Swaps the markers for just two while one is held, so the release and the later click must
    // cope with a shorter list.
    Set(editor, L"LineMarkers", Any(Framework::Markers(2)));
    control.Release();
    control.Click(control.AtPixel(300, kRow));
    EXPECT_EQ(Row(), "1" + std::string(57, '0') + "10");
}

// Runs the dialog through the call that applies it, which answers 1 when the outline has taken the
// new pattern and 0 otherwise.
class ApplyNewOutline : public HostTest {
protected:
    int Apply(const char* row, const wchar_t* command) {
        kEditLineStyle.WhenOpened([=](EditLineStyleDS& editor) {
            Draw(editor, row);
            Invoke(editor, command);
        });
        return OUTDPDN_ApplyNewOutline(&outline);
    }

    int IndexOf(const HBX_DOTDASHSPEC& pattern) const { return presets.Find(CStdLinePatternPreset(pattern)); }

    HBX_OUTLINE outline{.kind = 0x14, .dotDash = {2, {3, 2}}};
    // Must stay ahead of builtIn, which is counted through it. An appended pattern then has the
    // index builtIn.
    CLinePatternPresetArray& presets = OUTGetPresetArray();
    const int builtIn = presets.GetCount();
};

TEST_F(ApplyNewOutline, AddFilesAPatternOnce) {
    // The second round finds the pattern already filed; it still succeeds but adds no entry.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(Apply("10000", L"OnAdd"), 1);
    EXPECT_THAT(LengthsOf(outline.dotDash), ElementsAre(1, 4));
    EXPECT_EQ(IndexOf({2, {1, 4}}), builtIn);
    EXPECT_EQ(presets.GetCount(), builtIn + 1);
}

TEST_F(ApplyNewOutline, ReplaceTakesTheOldPatternsPlaceOnADotDashOutlineOnly) {
    const int place = IndexOf(outline.dotDash);
    EXPECT_EQ(Apply("10000", L"OnReplace"), 1);
    EXPECT_EQ(IndexOf({2, {1, 4}}), place);
    EXPECT_EQ(presets.GetCount(), builtIn);

    // A replace appends instead when there is nothing to take the place of: here the outline is
    // not of the dot-dash kind, and below its pattern 9, 9 is not among the presets.
    outline.kind = 0x12;
    EXPECT_EQ(Apply("100000", L"OnReplace"), 1);
    EXPECT_EQ(IndexOf({2, {1, 5}}), builtIn);
    EXPECT_EQ(outline.kind, 0x14);

    outline.dotDash = {2, {9, 9}};
    EXPECT_EQ(Apply("1000000", L"OnReplace"), 1);
    EXPECT_EQ(IndexOf({2, {1, 6}}), builtIn + 1);
}

TEST_F(ApplyNewOutline, CancelAndFailuresApplyNothing) {
    // Both calls fail for as long as these objects live, which is to the end of the test. A failed
    // replace is silent, a failed add shows a message.
    const NvxHarness::Failing adding("AddLinePattern");
    const NvxHarness::Failing replacing("ReplaceLinePattern");
    EXPECT_EQ(Apply("10000", L"OnReplace"), 0);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(Apply("10000", L"OnAdd"), 0);
    EXPECT_THAT(messages, ElementsAre(Framework::Resources::GetString(L"e7a6908c-2f13-4117-9781-ed3fe6f25960")));
    EXPECT_THAT(LengthsOf(outline.dotDash), ElementsAre(3, 2));

    // The editor fills an empty record with 1, 1 on opening, so a count of 0 afterwards shows that
    // this did not reach the outline.
    outline.dotDash = {};
    EXPECT_EQ(Apply("10000", L"OnCancel"), 0);
    EXPECT_EQ(outline.dotDash.count, 0);
    EXPECT_EQ(presets.GetCount(), builtIn);
}

}  // namespace
