/*
 * Drives the two-colour pattern dialog through its data source and marker canvas, and compares the
 * monochrome bitmap block left in the fill, byte for byte, with one built by Block. A test may
 * first put a block into `fill` with StartFrom; Run then registers what the person does, opens the
 * dialog through CreatePatternAndReplaceFill and returns its answer, 1 after OK and 0 otherwise.
 * Canvas positions are fractions of the side, so 0.5 is cell 8 of 16. Fill and data source last
 * through the runs of a test, which exposes state carried over.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/Memory.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <Sample/BindingReference.h>
#include <Sample/PatternDialog.h>

#include <cstring>

#include "HostTest.h"

namespace {

using Framework::Modifier;
using NvxHarness::MarkerControl;
using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;

/// A block of that size in which the cells of `black` are black.
Bytes Block(std::uint8_t size, const RECT& black = {}) {
    // One bit per cell and no padding between rows: 16, 32 and 64 cells a side take 32, 128 and
    // 512 bytes, after 48 bytes for a BITMAPINFOHEADER and two palette entries.
    const int length = size * size / 8;
    Bytes bytes(48);
    bytes[0] = 40;
    bytes[4] = bytes[8] = size;
    bytes[12] = bytes[14] = 1;
    bytes[20] = length % 256;
    bytes[21] = length / 256;
    // The second palette entry is white and the first stays black, so a set bit is a white cell.
    bytes[44] = bytes[45] = bytes[46] = 255;
    bytes.resize(48 + length, 0xFF);
    for (int cell = 0; cell < size * size; ++cell) {
        // PtInRect leaves out the right and bottom edges, so {7, 7, 10, 10} covers cells 7 to 9
        // and the default rectangle covers none. The highest bit is the leftmost cell: cell 9
        // clears 0x40 in the second byte.
        if (PtInRect(black, {cell % size, cell / size})) bytes[48 + cell / 8] ^= 0x80 >> cell % 8;
    }
    return bytes;
}

class PatternEditor : public HostTest {
protected:
    static constexpr int kSide = 320;

    /// Runs the dialog on `fill`. The person does `work` and presses that button, or the close box for null.
    int Run(const std::function<void(MarkerControl&)>& work = {}, const wchar_t* button = L"DlgOk") {
        // Registered before the call below, because the person acts while that call has the dialog
        // open.
        NvxHarness::OnDialog(Sample::PatternDialog::kId, [=, this](NvxHarness::Dialog&) {
            MarkerControl canvas = Sample::PatternDialog::Canvas(editor, kSide);
            if (work) work(canvas);
            if (button) Invoke(editor, button);
        });
        return CreatePatternAndReplaceFill(&fill);
    }

    Bytes Stored() const {
        const NvxUtl::LockedBlock<std::uint8_t> bytes(fill.monoBitmap.bitmap);
        return {bytes.Items().begin(), bytes.Items().end()};
    }

    void StartFrom(const Bytes& bytes) {
        // `given_` owns the block and the fill only holds its handle, so the block has to outlive
        // the runs that read it.
        given_.reset(MEMMANAlloc(bytes.size()));
        std::memcpy(NvxUtl::LockedBlock<>(given_.get()).get(), bytes.data(), bytes.size());
        fill.monoBitmap.bitmap = given_.get();
    }

    IDataSource& editor = *AppContext().CreateDataSource(Sample::PatternDialog::kDataSourceKey);
    HBX_FILL fill{.type = HbxFillType::TwoColor};

private:
    NvxUtl::OwnedBlock given_;
};

TEST_F(PatternEditor, HasItsBindings) {
    EXPECT_EQ(Sample::DescribeBindings(editor),
              "[CreatePatternDialogDS]\n"
              "NewMarkerHandler\tr\tNvxUtils::Any\n"
              "ConstraintEnforcer\tr\tNvxUtils::Any\n"
              "ImageList\tr\tFramework::ImageList\n"
              "PreviewImage\tr\tNvxStringT\n"
              "Markers\trw\tNvxUtils::Any\n"
              "SelectedMarkers\trw\tNvxUtils::Any\n"
              "BitmapSize\trw\tNvxStringT\n"
              "PenSize\trw\tNvxStringT\n"
              "OnCommitMarker\tcommand\tvoid\n"
              "DlgOk\tcommand\tvoid\n"
              "DlgCancel\tcommand\tvoid\n"
              "DlgHelp\tcommand\tvoid\n");
    EXPECT_EQ(Get<NvxStringT>(editor, L"PreviewImage"), L"HatchFill");
    Invoke(editor, L"DlgHelp");
    EXPECT_THAT(helpTopics, ElementsAre(L"IDDH_PATTERN_MODAL"));
}

TEST_F(PatternEditor, APaintedPatternComesBackAsItsBlockAndOpensAgainUnchanged) {
    for (const auto& [size, length] : {std::pair<std::uint8_t, std::size_t>{16, 80}, {32, 176}, {64, 560}}) {
        const NvxStringT text = std::to_wstring(size);
        ASSERT_EQ(Run([&](MarkerControl& canvas) {
                      Set(editor, L"BitmapSize", text);
                      canvas.Move({0, 0}, {9.5 / size, 1.5 / size});
                      canvas.Click({0.999, 0.999});
                  }),
                  1);
        // Move paints its two end points and not the cells between them. Cell 0 of row 0 clears
        // the top bit of the first byte (0x7F), cell 9 of row 1 the second bit of that row's
        // second byte (0xBF), and the click the very last bit (0xFE).
        Bytes expected = Block(size);
        expected[48] = 0x7F;
        expected[48 + size / 8 + 1] = 0xBF;
        expected.at(length - 1) = 0xFE;
        EXPECT_EQ(Stored(), expected);
        EXPECT_GE(FOMMonoBmpMgr::GetInst().FindBitmap(fill.monoBitmap.bitmap), 0);
        EXPECT_EQ(fill.type, HbxFillType::TwoColor);

        ASSERT_EQ(Run([&](MarkerControl&) { EXPECT_EQ(Get<NvxStringT>(editor, L"BitmapSize"), text); }), 1);
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(PatternEditor, ThePenPaintsItsSquareAsFarAsTheGridGoes) {
    // The square starts (pen - 1) / 2 cells, rounded down, before the cell that is hit, and is cut
    // off at the grid. At 0.5 that cell is 8, so pen 3 covers 7 to 9, pen 2 covers 8 and 9, and
    // pen 4 covers 7 to 10. Position 1 is cell 16, just outside: pen 3 still reaches cell 15, pen
    // 1 reaches nothing.
    const struct {
        const wchar_t* pen;
        double at;
        RECT black;
    } rows[] = {
        {L"3", 0.5, {7, 7, 10, 10}},
        {L"2", 0.5, {8, 8, 10, 10}},
        {L"4", 0.5, {7, 7, 11, 11}},
        {L"3", 0, {0, 0, 2, 2}},
        {L"3", 1, {15, 15, 16, 16}},
        {L"1", 1, {}},
        {L"0", 0.5, {}},
        {L"-99999999999", 0.5, {}},
        {L"3", 1e300, {}},
        {L"99999999999", 0.5, {0, 0, 16, 16}},
    };
    for (const auto& row : rows) {
        StartFrom(Block(16));
        Run([&](MarkerControl& canvas) {
            EXPECT_EQ(Get<NvxStringT>(editor, L"PenSize"), L"1");
            Set(editor, L"PenSize", row.pen);
            canvas.Click({row.at, row.at});
        });
        EXPECT_EQ(Stored(), Block(16, row.black)) << "pen " << row.pen << " at " << row.at;
    }
}

TEST_F(PatternEditor, TheRightButtonErasesAndADoubleClickDoesNothing) {
    StartFrom(Block(16, {0, 0, 3, 1}));
    Run([](MarkerControl& canvas) {
        EXPECT_TRUE(canvas.Click({0, 0}, Modifier::RightButton));
        EXPECT_FALSE(canvas.Click({0.5, 0.5}, Modifier::DoubleClick));
        canvas.Click({3.5 / 16, 0});
    });
    EXPECT_EQ(Stored(), Block(16, {1, 0, 4, 1}));
}

TEST_F(PatternEditor, AGestureHoldsOneMarkerOnTheCanvas) {
    Run([&](MarkerControl& canvas) {
        Notifications sent(editor);
        canvas.Press({0.5, 0.5});
        const auto press = any_cast<Framework::NewMarkerHandler>(Get<Any>(editor, L"NewMarkerHandler"));
        EXPECT_FALSE(press(0.2, 0.2, Modifier::LeftButton));
        // The drag leaves the grid on both axes. The marker stops at the edges, 0 and 1, but no
        // edge cell is painted, as the block compared at the end shows.
        canvas.Drag({-3, 7});
        EXPECT_THAT(canvas.GetMarkers(), ElementsAre(testing::FieldsAre(0, 1, true, true, testing::_)));
        EXPECT_THROW(Set(editor, L"Markers", Any(1)), std::bad_cast);

        canvas.Release();
        EXPECT_THAT(canvas.GetMarkers(), IsEmpty());
        EXPECT_THAT(any_cast<Framework::MarkerSelection>(Get<Any>(editor, L"SelectedMarkers")), IsEmpty());
        EXPECT_THAT(sent.Take(), ElementsAre(L"Markers,PreviewImage", L"PreviewImage", L"Markers"));
    });
    EXPECT_EQ(Stored(), Block(32, {16, 16, 17, 17}));
}

TEST_F(PatternEditor, OnlyAnotherOfTheThreeSizesClearsTheDrawing) {
    Notifications sent(editor);
    StartFrom(Block(16, {2, 3, 5, 9}));
    Run([&](MarkerControl&) {
        // 16 is the present size and the others are not 16, 32 or 64, so each is ignored without a
        // notification and the drawing stays.
        for (const wchar_t* size : {L"16", L"128", L"48", L"0", L"-16", L"", L"large"})
            Set(editor, L"BitmapSize", size);
        Set(editor, L"PenSize", L"1");
        EXPECT_EQ(Get<NvxStringT>(editor, L"BitmapSize"), L"16");
    });
    EXPECT_THAT(sent.Take(), IsEmpty());
    EXPECT_EQ(Stored(), Block(16, {2, 3, 5, 9}));

    Run([&](MarkerControl&) {
        Set(editor, L"BitmapSize", L"64");
        Set(editor, L"PenSize", L"2");
    });
    EXPECT_THAT(sent.Take(), ElementsAre(L"BitmapSize,PreviewImage", L"PenSize"));
    EXPECT_EQ(Stored(), Block(64));
}

TEST_F(PatternEditor, ABlockThatCannotBeEditedStartsAWhiteGrid) {
    const Bytes sound = Block(16, {0, 0, 9, 9});
    // Adding 2 to one byte spoils a single header field: the height goes from 16 to 18, planes and
    // depth from 1 to 3, the rest from 0 to 2.
    const auto changed = [&](std::size_t offset) {
        Bytes bytes = sound;
        bytes[offset] += 2;
        return bytes;
    };
    const std::pair<const char*, Bytes> rows[] = {
        {"not square", changed(8)},
        {"planes", changed(12)},
        {"depth", changed(14)},
        {"compressed", changed(16)},
        {"colours used", changed(32)},
        {"important colours", changed(36)},
        {"another size", Block(48, {0, 0, 9, 9})},
        {"rows cut short", {sound.begin(), sound.end() - 1}},
        {"header cut short", {sound.begin(), sound.begin() + 47}},
    };
    for (const auto& [name, bytes] : rows) {
        StartFrom(bytes);
        Run();
        EXPECT_EQ(Stored(), Block(32)) << name;
    }

    StartFrom(changed(0));
    Run();
    EXPECT_EQ(Stored(), sound) << "the header's own size is not heeded";
}

TEST_F(PatternEditor, ARunLeavesNeitherItsOkNorItsPressToTheNext) {
    // Ends by OK with the press still held. If the marker stayed, the next run would list it and
    // refuse its click; if the answer stayed, closing the dialog would return 1.
    ASSERT_EQ(Run([](MarkerControl& canvas) { canvas.Press({0, 0}); }), 1);
    const HBX_FILL before = fill;
    const auto paint = [](MarkerControl& canvas) {
        EXPECT_THAT(canvas.GetMarkers(), IsEmpty());
        EXPECT_TRUE(canvas.Click({0.5, 0.5}));
    };
    EXPECT_EQ(Run(paint, nullptr), 0);
    EXPECT_EQ(Run(paint, L"DlgCancel"), 0);
    EXPECT_EQ(fill, before);
}

TEST_F(PatternEditor, AFailureLeavesTheFill) {
    FILLSetDefaultHBXMonoBitmap(&fill.monoBitmap);
    const HBX_FILL before = fill;
    // Counted before the failures, so that a block allocated in a failed run and never freed shows
    // up in the comparison below.
    const std::size_t blocks = NvxHarness::LiveBlocks();
    for (const char* operation : {"MEMMANAlloc", "MEMMANLock", "AddBitmap"}) {
        const NvxHarness::Failing failing(operation);
        EXPECT_EQ(Run(), 0) << operation;
    }
    EXPECT_EQ(fill, before);
    EXPECT_EQ(NvxHarness::LiveBlocks(), blocks);

    fill.type = HbxFillType::Bitmap;
    EXPECT_EQ(Run([](MarkerControl&) { ADD_FAILURE() << "the dialog opened"; }), 0);

    // The fixture made the editor's data source before this restart and it is not made again. The
    // function is called directly, as the handler that Run registers uses `editor`.
    RestartHost();
    HBX_FILL withoutEditor{.type = HbxFillType::MonoBitmap};
    EXPECT_EQ(CreatePatternAndReplaceFill(&withoutEditor), 0);
}

TEST_F(PatternEditor, DrawsBlackCellsUnderBlueAndRedLines) {
    constexpr std::uint32_t kBlack = 0xFF000000;
    constexpr std::uint32_t kBlue = 0xFF0000FF;
    constexpr std::uint32_t kRed = 0xFFFF0000;
    Run([&](MarkerControl& canvas) {
        const Picture& shown = canvas.Canvas();
        EXPECT_EQ(shown.CountPixels(kBlack), 0);
        // 320 pixels over 32 cells make 10 a cell, so pixel (25, 15) lies in cell (2, 1). Its
        // first row and column of pixels belong to the grid lines, which leaves 9 by 9 black.
        canvas.Click(canvas.AtPixel(25, 15));
        EXPECT_EQ(shown.CountPixels(kBlack), 9 * 9);
        EXPECT_EQ(shown.Pixel(25, 15), kBlack);
        EXPECT_THAT((std::array{shown.Pixel(0, 5), shown.Pixel(10, 5), shown.Pixel(80, 5), shown.Pixel(5, 240)}),
                    ElementsAre(kBlue, kBlue, kRed, kRed));

        // The rows of the coarsest grid lie a pixel higher.
        Set(editor, L"BitmapSize", L"16");
        canvas.Click(canvas.AtPixel(30, 30));
        // A cell is now 20 pixels high, so row 1 would cover 20 to 39; lying one higher, it is
        // black from 19 to 38.
        EXPECT_THAT((std::array{shown.Pixel(30, 18), shown.Pixel(30, 19), shown.Pixel(30, 38), shown.Pixel(30, 39)}),
                    ElementsAre(Picture::kWhite, kBlack, kBlack, Picture::kWhite));
    });
}

}  // namespace
