/*
 * Hands null pointers, foreign handles, extreme numbers, unterminated names and unknown enum
 * values to exported C-style functions, and checks return values, output variables and painted
 * pixels. Each test builds the objects its rows share, then gives Check a table of named lambdas
 * that run in order, so a row can see what an earlier one left in a captured variable. Dialogs
 * that open are answered by handlers registered before the table runs. Painting rows start from a
 * picture filled with one marker colour and look for changed pixels. Rows without an expectation
 * pass when the call simply returns.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/ColorSelector.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Outline.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/raster/DisplayImages.h>
#include <NvxHost/raster/Rip.h>
#include <NvxHost/textures/TextureService.h>
#include <Sample/OutlineLayouts.h>
#include <Sample/PatternDialog.h>

#include <climits>
#include <cmath>
#include <limits>

#include "BlankPicture.h"

// Every flat function, given what a careless or hostile host might pass: each row answers failure or does nothing.

namespace {

// 80 by 40 pixels, wholly inside the 100 by 100 test picture, so a call that draws into it leaves
// visible pixels.
constexpr RECT kRect{10, 20, 90, 60};
// The width, INT_MAX minus INT_MIN, is 4294967295 and does not fit an int; computed in 32 bits it
// would come out as -1.
constexpr RECT kHuge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
// Has no area, but its corner lies inside the picture, so clipping to the picture's bounds alone
// would not rule it out.
constexpr RECT kEmpty{40, 40, 40, 40};
// An ordinary 1000 by 1000 rectangle whose position alone keeps it off the picture.
constexpr RECT kOutside{-5000, -5000, -4000, -4000};
// Compares false with everything, itself included, so a plain range test written with < or > does
// not catch it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A handle that the host never gave out.
const HMEM kNoBlock = reinterpret_cast<HMEM>(std::uintptr_t{0xDEAD0000});

// Far longer than the names that are kept from it: rows below expect it cut to 31 characters in
// one place and to 30 in another.
const std::wstring kLongName(10'000, L'x');

// One line of a test's table. The lambdas capture the test's locals by reference, which works
// because Check runs them before it returns.
struct Row {
    const char* name;
    std::function<void()> check;
};

class FlatFunctions : public HostTest {
protected:
    // Runs the rows in the order given. The trace lives for one pass of the loop, so a failed
    // expectation inside a row is reported with that row's name. A failed EXPECT does not end the
    // row or the table, and the rows after it still run.
    static void Check(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            row.check();
        }
    }

    // Compares with the whole area, so it holds only for pictures of 100 by 100; a single changed
    // pixel makes it 9999 and the answer false.
    static bool Untouched(const Picture& picture) { return picture.CountPixels(kUntouched) == 100 * 100; }
    static void ExpectNothingDrawn(const std::function<void(const OQICDC&)>& paint) {
        EXPECT_TRUE(Untouched(PaintOnBlank(paint)));
    }
    /// The X of a sample without a picture.
    static Picture XSample(const RECT& rect) {
        // Rows compare entire pictures with this one, so a fallback X has to match it pixel for
        // pixel, surroundings included.
        return PaintOnBlank([&](const OQICDC& dc) { DrawXSample(dc, rect); });
    }

    /// A block that is far too small for whatever it is taken for.
    NvxUtl::OwnedBlock tiny{MEMMANAlloc(1)};
};

TEST_F(FlatFunctions, StartUpAndOptions) {
    Check({
        {"an unknown reason to call the entry point",
         [] { EXPECT_EQ(DllMain(nullptr, 77, reinterpret_cast<void*>(1)), 1); }},
        {"a section name of ten thousand characters is cut",
         [] {
             QLMDLGSetAppFilterSectionName(kLongName.c_str());
             // Of the 10,000 characters the first 31 come back, so the setter shortens a long name
             // instead of refusing it.
             EXPECT_EQ(std::wstring(SUDIGetszAppFilterSectionName()), kLongName.substr(0, 31));
         }},
        {"a null section name empties it",
         [] {
             QLMDLGSetAppFilterSectionName(nullptr);
             // The row before left 31 characters in place, so an empty text here shows that null
             // really clears the name.
             EXPECT_EQ(SUDIGetszAppFilterSectionName()[0], 0);
         }},
        {"a later start with nothing answers 1 and keeps the resources",
         [] {
             // Read before the second start, which passes a null module; had the start stored that
             // null, the comparison below would fail.
             const HINSTANCE resources = SUDIGetResourceHandle();
             EXPECT_EQ(FOMUIInitialize(nullptr, nullptr, nullptr), 1);
             EXPECT_EQ(SUDIGetResourceHandle(), resources);
             // Answers the one extra start made in this row.
             FOMUIShutdown();
         }},
    });
}

TEST_F(FlatFunctions, OutlineDialogs) {
    NvxHarness::OnColorSelector([](const NvxHarness::ColorRequest&) { return CLR_COLORSPEC::MakeRGB(1, 2, 3); });
    // Shared by both dialog handlers and the rows. A row that checks the count relies on it being
    // 0 when the row begins.
    int opened = 0;
    Sample::kArrowheadAttributes.WhenOpened([&](ArrowheadAttributesDS& dialog) {
        ++opened;
        Invoke(dialog, L"OnOk");
    });
    Sample::kEditLineStyle.WhenOpened([&](EditLineStyleDS& dialog) {
        ++opened;
        Invoke(dialog, L"OnAdd");
    });
    // Accepting a dialog may add to the list of arrowheads, so the final check asks only that none
    // were lost.
    const int arrowheads = ARRGetNumArrowheads();
    HBX_ARROWATTRIB attributes;

    Check({
        {"no arrowhead variable",
         [&] {
             EXPECT_EQ(EditArrowDialog(Unit::kPoint, nullptr, &attributes, 100, false), 0);
             EXPECT_EQ(EditArrowDialogNew(Unit::kPoint, nullptr, &attributes, 100, true), 0);
         }},
        {"an arrowhead that is no block",
         [&] {
             // Both functions have the same signature, which lets one braced list hold them. Each
             // pass uses a new handle variable, because the call gets its address and could
             // replace the value.
             for (const auto function : {EditArrowDialog, EditArrowDialogNew}) {
                 HMEM handle = kNoBlock;
                 EXPECT_EQ(function(Unit::kPoint, &handle, &attributes, 100, false), 0);
                 EXPECT_EQ(handle, kNoBlock);
             }
         }},
        {"an arrowhead block of one byte",
         [&] {
             opened = 0;
             for (const auto function : {EditArrowDialog, EditArrowDialogNew}) {
                 HMEM handle = tiny.get();
                 EXPECT_EQ(function(Unit::kPoint, &handle, &attributes, 100, false), 0);
                 // The block is still owned by the fixture, so the caller's variable has to keep
                 // naming it after the failed edit.
                 EXPECT_EQ(handle, tiny.get());
             }
             // The row states no expectation on whether a dialog opened, so it clears the count
             // for the next row, which expects exactly 4.
             opened = 0;
         }},
        {"no attributes, an unknown unit and a negative width",
         [&] {
             for (const auto function : {EditArrowDialog, EditArrowDialogNew}) {
                 HMEM handle = ARRGetArrowheadHandle(0);
                 // Neither the unknown unit nor the null attributes may stop the dialog: two
                 // functions with two calls each give the 4 openings checked below. The second
                 // call reuses the handle variable, whatever the first one left in it.
                 function(12345, &handle, nullptr, INT_MIN, true);
                 function(-1, &handle, &attributes, INT_MAX, false);
             }
             EXPECT_EQ(opened, 4);
         }},
        {"no outline",
         [] {
             EXPECT_EQ(OUTDPDN_ApplyNewOutline(nullptr), 0);
             EXPECT_EQ(FOMUIGetColor(nullptr, nullptr, nullptr, nullptr), 0);
         }},
        {"an outline whose dash count is 255",
         [&] {
             opened = 0;
             HBX_OUTLINE outline{.kind = HBX_OUTLINE::kDotDash};
             outline.dotDash.count = 255;
             // Every length is as wrong as the count, so nothing in the pattern can be taken over
             // as it stands. The handler still accepts the dialog, and the count that comes back
             // must fit the array of kMaxLengths.
             outline.dotDash.lengths.fill(INT_MIN);
             OUTDPDN_ApplyNewOutline(&outline);
             EXPECT_EQ(opened, 1);
             EXPECT_LE(outline.dotDash.count, HBX_DOTDASHSPEC::kMaxLengths);
         }},
    });
    EXPECT_GE(ARRGetNumArrowheads(), arrowheads);
}

TEST_F(FlatFunctions, OutlineValues) {
    // Has no content until reset or a conversion writes to it. Its 40 characters are the limit
    // that the decimals row measures against.
    wchar_t text[40];
    // Looks at the first three characters only. That is enough to notice an emptied text too,
    // since its terminator would replace the first letter.
    const auto untouched = [&] { return std::wstring_view(text, 3) == L"old"; };
    const auto reset = [&] { std::wcscpy(text, L"old"); };
    // Starts at 7 so that a later 0 must have been written by the call; the row without a text
    // depends on this first value.
    double value = 7;

    Check({
        {"no outline has no pattern type",
         [] { EXPECT_EQ(OUTGetPatternType(WOutlineFlags{.mask = ~0U}, nullptr), EOUTPattern::Unknown); }},
        {"inner lines on an outline without them",
         [] {
             HBX_OUTLINE outline;
             WOutlineFlags flags;
             OUTSetInnerLinesWidth(INT_MAX, outline, flags);
             // A mask still at 0 shows that the refused width was not flagged as a change either,
             // and -1 is the reading for an outline without inner lines.
             EXPECT_EQ(flags.mask, 0U);
             EXPECT_EQ(OUTGetInnerLinesWidth(outline), -1);
         }},
        {"unknown units write nothing",
         [&] {
             // Zero counts as unknown as well, so a unit variable that was only zeroed yields no
             // text.
             for (const int unit : {-1, 0, 999, INT_MIN}) {
                 reset();
                 EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnit(1000, unit, 0, 1, 2, text), 0) << unit;
                 EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnitEx(1000, unit, 0, 1, 2, text), 0) << unit;
                 EXPECT_TRUE(untouched()) << unit;
             }
         }},
        {"no buffer", [] { EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnit(1, Unit::kMillimetre, 0, 1, 2, nullptr), 0); }},
        {"numbers that are not finite write nothing",
         [&] {
             for (const double number : {kNaN, kInfinity, -kInfinity}) {
                 reset();
                 EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnit(number, Unit::kMillimetre, 0, 1, 2, text), 0);
                 // Here the bad number is the fourth argument, beside a finite value near the top
                 // of the double range. One reset serves both calls, as neither may write.
                 EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnit(1e308, Unit::kMillimetre, 0, number, 2, text), 0);
                 EXPECT_TRUE(untouched());
             }
         }},
        {"extreme decimals",
         [&] {
             for (const int decimals : {INT_MIN, -1}) {
                 // A negative number of decimals acts like none: 12345 reads "1 mm" for INT_MIN
                 // and for -1, with the fraction dropped.
                 EXPECT_EQ(OUTDPDN_ConvertValueBaseToUnit(12345, Unit::kMillimetre, 0, 1, decimals, text), 1);
                 EXPECT_EQ(std::wstring(text), L"1 mm");
             }
             for (const int decimals : {INT_MIN, -1, 1000, INT_MAX}) {
                 // Asks for up to INT_MAX decimals. The result is not compared; the length must
                 // stay below 40 so that the terminator still fits the buffer.
                 OUTDPDN_ConvertValueBaseToUnit(1000, Unit::kMillimetre, 0, 1, decimals, text);
                 EXPECT_LT(std::wcslen(text), 40U);
                 OUTDPDN_ConvertValueBaseToUnitEx(0, Unit::kMillimetre, 0, 1, decimals, text);
                 EXPECT_LT(std::wcslen(text), 40U);
             }
         }},
        {"no text or no value to read into",
         [&] {
             EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(nullptr, Unit::kMillimetre, 0, 1, &value), 0);
             EXPECT_EQ(value, 0);
             EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(L"1 mm", Unit::kMillimetre, 0, 1, nullptr), 0);
         }},
        {"texts that are no finite measure read 0",
         [&] {
             for (const wchar_t* garbage :
                  {L"", L"+", L"-", L"nan", L"inf", L"-inf", L"1e39", L"1 parsec", L"\x7f\xffff"}) {
                 // Set again on each pass, otherwise the 0 left by the previous text would hide a
                 // call that writes nothing.
                 value = 7;
                 EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(garbage, Unit::kMillimetre, 0, 1, &value), 0);
                 EXPECT_EQ(value, 0);
             }
         }},
        {"a text of ten thousand characters is read in part",
         [&] {
             // Read in full, this would be a number of 10,000 digits, far above the largest double
             // of about 1.8e308. An answer of 1 with a finite value is therefore possible only if
             // reading stops early.
             const std::wstring digits(10'000, L'1');
             EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(digits.c_str(), Unit::kMillimetre, 0, 1, &value), 1);
             EXPECT_TRUE(std::isfinite(value));
         }},
        {"factors and units that make no sense read 0",
         [&] {
             // 1e-320 is not zero, yet 3e38 divided by it would be 3e358, which no double can
             // hold. A test for zero alone would not cover it.
             for (const double factor : {0.0, kNaN, 1e-320}) {
                 value = 7;
                 EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(L"3e38", Unit::kMillimetre, 0, factor, &value), 0);
                 EXPECT_EQ(value, 0);
             }
             EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(L"1", 999, 0, 1, &value), 0);
             EXPECT_EQ(OUTDPDN_ConvertValueToLogicalUnit(L"1", -1, 0, 1, &value), 0);
         }},
        {"snapping with a factor or unit that makes no sense keeps the value",
         [] {
             for (const double factor : {0.0, kNaN, kInfinity, 1e-300}) {
                 // The input has to come back exactly, and the two ends of the int range leave no
                 // room for a rounding step to go further out.
                 EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(INT_MIN, Unit::kMillimetre, 0, factor), INT_MIN);
                 EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(INT_MAX, Unit::kMillimetre, 0, factor), INT_MAX);
             }
             // With an unknown unit, even a NaN as the third argument does not reach the result.
             EXPECT_EQ(OUTDPDN_ConvertValueUnitToDouble(12345, 999, kNaN, 1), 12345);
         }},
    });
}

TEST_F(FlatFunctions, FillIndex) {
    // Fetches one record and returns a copy of it, or nullopt when the call left the pointer null.
    // The function hands over ownership, so the unique_ptr destroys the record on return, after
    // the copy has been made.
    const auto nth = [](HbxFillType type, int n, const NvxStringT& library = {}) {
        HBX_FILL* record = nullptr;
        FIR_GetNthFill(type, {library}, n, &record, {});
        const std::unique_ptr<HBX_FILL, decltype(&RCF_DestroyFill)> owner(record, RCF_DestroyFill);
        return owner ? std::optional(*owner) : std::nullopt;
    };

    Check({
        {"no count to write",
         [] {
             // There is no output to look at; the row passes if both calls cope with the null
             // pointers.
             FIR_GetFillCount(HbxFillType::Texture, {}, nullptr);
             FIR_GetFillIndex(nullptr, nullptr);
         }},
        {"unknown types and libraries count nothing",
         [] {
             for (const NvxStringT& library : {NvxStringT(kLongName), NvxStringT(L"\x7f\xffff")}) {
                 // Starts at -1, so a call that returned without writing would not pass for a
                 // count of 0.
                 int count = -1;
                 FIR_GetFillCount(HbxFillType::Texture, {library}, &count);
                 EXPECT_EQ(count, 0);
             }
             int count = -1;
             FIR_GetFillCount(HbxFillType{0xFFFF}, {}, &count);
             EXPECT_EQ(count, 0);
         }},
        {"no record variable", [] { FIR_GetNthFill(HbxFillType::Texture, {}, 0, nullptr, {}); }},
        {"indexes outside every catalogue give records without catalogue data",
         [&] {
             // A record still comes back for each index; only its catalogue part is missing, seen
             // as a null bitmap or an image id of 0.
             for (const int n : {-1, INT_MIN, INT_MAX}) {
                 EXPECT_EQ(nth(HbxFillType::MonoBitmap, n)->monoBitmap.bitmap, nullptr) << n;
                 EXPECT_EQ(nth(HbxFillType::TwoColor, n)->monoBitmap.bitmap, nullptr) << n;
                 EXPECT_EQ(nth(HbxFillType::Bitmap, n)->vector.tmpImageId, 0U) << n;
                 EXPECT_EQ(nth(HbxFillType::FullColor, n)->vector.tmpImageId, 0U) << n;
                 EXPECT_EQ(nth(HbxFillType::Texture, n)->texture.vector.tmpImageId, 0U) << n;
             }
         }},
        {"a texture of a library whose name is ten thousand characters",
         [&] {
             const HBX_FILL fill = nth(HbxFillType::Texture, 0, kLongName).value();
             EXPECT_EQ(NvxUtl::FieldText(fill.texture.info.library), kLongName.substr(0, 30));
             EXPECT_EQ(fill.texture.vector.tmpImageId, 0U);
         }},
        {"an unknown type has no catalogue data",
         [&] { EXPECT_EQ(nth(HbxFillType{0xFFFF}, 0), HBX_FILL{.type = HbxFillType{0xFFFF}}); }},
        {"updates of libraries that are not there",
         [] {
             FIR_ForceTextureUpdate(nullptr);
             FIR_ForceTextureUpdate(kLongName.c_str());
             // Freed and then set up again at once, so that code running after this row finds the
             // globals in place.
             FIR_FreeGlobals();
             FIR_SetGlobals();
         }},
    });
}

TEST_F(FlatFunctions, FillDialogs) {
    // Comes before the rows because the handler below looks up the dialog's data source by name
    // and dereferences the result.
    AppContext().CreateDataSource(Sample::PatternDialog::kDataSourceKey);
    int opened = 0;
    // Stands in for the person: counts the opening and accepts the dialog without a change.
    NvxHarness::OnDialog(Sample::PatternDialog::kId, [&](NvxHarness::Dialog& dialog) {
        ++opened;
        Invoke(*dialog.context.GetDataSource(L"CreatePatternDialogDS"), L"DlgOk");
    });
    NvxHarness::OnColorSelector([](const NvxHarness::ColorRequest&) { return CLR_COLORSPEC::MakeRGB(1, 2, 3); });

    Check({
        {"no screen", [] { EXPECT_EQ(FOMUIGetScreeningDialog(nullptr, nullptr), 0); }},
        {"no fill handle", [] { EXPECT_FALSE(FOMUIGetUniformFill(nullptr, nullptr, nullptr, EFillUsage{99}).isOk()); }},
        {"a handle on a fill of an unknown type becomes uniform",
         [] {
             WFillHandle handle(HBX_FILL{.type = HbxFillType{0xFFFF}});
             EXPECT_TRUE(FOMUIGetUniformFill(nullptr, &handle, nullptr, EFillUsage{99}).isOk());
             // The caller's handle is what changes: after the call it leads to a uniform fill,
             // although it went in with a type that no case knows.
             EXPECT_EQ(handle.GetRefCountFill()->GetFillType(), HbxFillType::Uniform);
         }},
        {"no pattern, or a fill that is not a two-colour one",
         [] {
             EXPECT_EQ(CreatePatternAndReplaceFill(nullptr), 0);
             HBX_FILL fill{.type = HbxFillType{0xFFFF}};
             EXPECT_EQ(CreatePatternAndReplaceFill(&fill), 0);
             // Returning 0 is not enough; the refused fill must also be equal to what was passed
             // in.
             EXPECT_EQ(fill, HBX_FILL{.type = HbxFillType{0xFFFF}});
         }},
        {"a two-colour fill whose bitmap is no block, or one byte",
         [&] {
             for (const HMEM bitmap : {kNoBlock, tiny.get()}) {
                 HBX_FILL fill{.type = HbxFillType::TwoColor};
                 fill.monoBitmap.bitmap = bitmap;
                 CreatePatternAndReplaceFill(&fill);
             }
             // One opening per bitmap: an unusable bitmap does not keep the dialog shut, and
             // accepting it must work as well.
             EXPECT_EQ(opened, 2);
         }},
    });
}

TEST_F(FlatFunctions, FillSamples) {
    HBX_MONOBMPFILL pattern{.bitmap = FOMMonoBmpMgr::GetInst().GetBitmap(0)};
    // Shared by the rows and passed by address, as an array of one image.
    UDIIMG* image = FOMUDIIMGCreateFromRIMAGE(*RIPCreateTransparencyCheckerboard(16, 16));
    HBX_TILING tiling = HBX_TILING::OverObject();
    // An id that does lead to stored data, but to an int instead of an image. It tests the check
    // on the kind of data, where an id of ~0U tests the lookup.
    const unsigned holdsAnInt = TMPRegisterPrivateData(Any(5));

    Check({
        {"no device context",
         [&] {
             PaintBitmapSampleIntoOQICDC({}, kRect, &pattern, 0, 1);
             CBMP_PaintSample({}, kRect, {}, &image, 1, &tiling);
             CLRBMP_ThumbnailUsingTempFile(0, {}, &kRect);
         }},
        {"no pattern or no rectangle",
         [&] {
             // With a rectangle but no pattern the X appears. Without a rectangle, in the next
             // call, there is no place to draw it and the picture stays blank.
             EXPECT_TRUE(PaintOnBlank([&](const OQICDC& dc) {
                             PaintBitmapSampleIntoOQICDC(dc, kRect, nullptr, 0, 0);
                         }) == XSample(kRect));
             ExpectNothingDrawn([&](const OQICDC& dc) { CLRBMP_ThumbnailUsingTempFile(0, dc, nullptr); });
         }},
        {"a bitmap that is no block, or one byte",
         [&] {
             for (const HMEM bitmap : {kNoBlock, tiny.get()}) {
                 HBX_MONOBMPFILL broken{.bitmap = bitmap};
                 // The painted result is dropped; what counts is that reading the broken bitmap
                 // comes to an end.
                 PaintOnBlank([&](const OQICDC& dc) { PaintBitmapSampleIntoOQICDC(dc, kRect, &broken, 1, 1); });
             }
         }},
        {"rectangles that are empty, huge or far outside",
         [&] {
             // The pattern and the image are valid here, so the rectangle alone has to prevent the
             // drawing. A huge one is refused, not clipped to the picture.
             for (const RECT& rect : {kEmpty, kHuge, kOutside}) {
                 ExpectNothingDrawn([&](const OQICDC& dc) { PaintBitmapSampleIntoOQICDC(dc, rect, &pattern, 0, 1); });
                 ExpectNothingDrawn([&](const OQICDC& dc) { CBMP_PaintSample(dc, rect, kHuge, &image, 1, &tiling); });
             }
         }},
        {"tiles of no size, negative or huge",
         [&] {
             for (const HBX_TILING& tiles : {HBX_TILING{0, 0}, HBX_TILING{-1, -1, SHRT_MIN, SHRT_MIN, SHRT_MIN},
                                             HBX_TILING{INT_MAX, INT_MIN, SHRT_MAX, SHRT_MAX, SHRT_MAX, ~0U}}) {
                 // Both calls work on copies, so nothing they write can change the shared pattern
                 // or the tiling of the next pass.
                 HBX_MONOBMPFILL tiled = pattern;
                 tiled.tiling = tiles;
                 HBX_TILING given = tiles;
                 PaintOnBlank([&](const OQICDC& dc) { PaintBitmapSampleIntoOQICDC(dc, kRect, &tiled, 1, 0); });
                 PaintOnBlank([&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, &image, 1, &given); });
             }
         }},
        {"a sample without an image or tiling shows the X",
         [&] {
             UDIIMG* none = nullptr;
             // Five ways to have nothing to show: no image array, no tiling, a count of 0, an
             // unknown id, and an id that holds an int. Each must give exactly the same X.
             for (const auto& paint : std::initializer_list<std::function<void(const OQICDC&)>>{
                      [&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, nullptr, 1, &tiling); },
                      [&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, &image, 1, nullptr); },
                      [&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, &image, 0, &tiling); },
                      [&](const OQICDC& dc) { CLRBMP_ThumbnailUsingTempFile(~0U, dc, &kRect); },
                      [&](const OQICDC& dc) { CLRBMP_ThumbnailUsingTempFile(holdsAnInt, dc, &kRect); }}) {
                 EXPECT_TRUE(PaintOnBlank(paint) == XSample(kRect));
             }
             // An array of one whose only entry is null. It is painted but not compared with the
             // X.
             PaintOnBlank([&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, &none, 1, &tiling); });
         }},
    });
}

TEST_F(FlatFunctions, FountainPainting) {
    // Paints into a new picture on each call, so results do not add up. The ~0U and INT_MIN
    // arguments go along with the valid fountains too.
    const auto paint = [](const HBX_FOUNTAINFILL* fountain, const RECT& rect = kRect, int setUp = 1) {
        Picture picture(100, 100, 96, kUntouched);
        FFLPaintFountainUsingRIP(picture.Hdc(), nullptr, rect, ~0U, fountain, INT_MIN, setUp, true, {});
        return picture;
    };
    const auto withStops = [](int count) {
        HBX_FOUNTAINFILL fountain;
        fountain.colors.SetSize(count);
        for (int i = 0; i < count; ++i) {
            // Keeps red within 0 to 255 and the position within 0 to 100. With 1000 stops the
            // positions run backwards at times: stop 100 lies at 100, stop 101 at 0 again.
            fountain.colors[i] = {CLR_COLORSPEC::MakeRGB(i % 256, 0, 0), static_cast<std::uint16_t>(i % 101)};
        }
        return fountain;
    };
    // Has three ordinary stops, because a fountain without stops draws nothing and would say
    // little about the other fields.
    HBX_FOUNTAINFILL wild = withStops(3);
    wild.type = ClrFountainFillType{99};
    wild.angle = INT_MIN;
    wild.centerOffset = {1e300, -kInfinity};
    wild.scale = {0, kNaN};
    wild.skew = kNaN;
    wild.steps = SHRT_MIN;
    wild.padding = SHRT_MIN;

    Check({
        {"a fill mode can be made and ended", [] { RIPDestroyFillMode(FFLCreateRFillMode()); }},
        {"no device context",
         [] {
             const HBX_FOUNTAINFILL fountain;
             FFLPaintFountainUsingRIP(nullptr, nullptr, kRect, 0, &fountain, 0, 1, true, {});
         }},
        {"rectangles that are empty, reversed or huge draw nothing",
         [&] {
             const HBX_FOUNTAINFILL fountain;
             // The last rectangle has a width that fits an int and covers the picture's two top
             // rows. It must still draw nothing, so size alone is a reason to refuse.
             for (const RECT& rect : {kEmpty, RECT{90, 60, 10, 20}, kHuge, RECT{0, 0, INT_MAX, 2}}) {
                 EXPECT_TRUE(Untouched(paint(&fountain, rect)));
             }
         }},
        {"a fountain of no stops draws nothing",
         [&] {
             const HBX_FOUNTAINFILL none = withStops(0);
             EXPECT_TRUE(Untouched(paint(&none)));
             // Repeated with setUp at 0, so the empty list is met with either value of that
             // argument.
             EXPECT_TRUE(Untouched(paint(&none, kRect, 0)));
         }},
        {"fountains of one stop and of a thousand",
         [&] {
             for (const int count : {1, 1000}) {
                 const HBX_FOUNTAINFILL fountain = withStops(count);
                 // Only has to return; no claim is made about the pixels.
                 paint(&fountain);
             }
         }},
        {"a fountain whose every number is wild", [&] { paint(&wild); }},
    });
}

TEST_F(FlatFunctions, Textures) {
    HBX_TXRINFO sample;
    // Fills in a valid description to start from, so each row below spoils just what it is about.
    TXRSVR_IndexedTxrGet(&sample, nullptr, 0);
    HBX_TXRINFO wild = sample;
    // Fills the names to the last character, leaving no terminator, so code that searches for one
    // would run past the field.
    for (HBX_TXRINFO::Name* name : {&wild.library, &wild.texture, &wild.style}) name->fill(L'x');
    wild.parameterCount = 0xFFFF;
    for (HBX_TXRPARM& value : wild.parameters) value.fill(SHRT_MIN);
    const CRect rect(kRect);

    Check({
        {"no description or no device context",
         [&] {
             EXPECT_EQ(TXRSVR_PaintThumbnail({}, &sample, rect, 16, 16), 0);
             ExpectNothingDrawn(
                 [&](const OQICDC& dc) { EXPECT_EQ(TXRSVR_PaintThumbnail(dc, nullptr, rect, 16, 16), 0); });
         }},
        {"sizes of nothing, or too large to render",
         [&] {
             // The products mislead in 32 bits: 65536 times 65536 wraps to 0, and ~0U times ~0U
             // wraps to 1. A limit on the area has to be tested without that wrap.
             for (const auto& [width, height] : {std::pair{0U, 16U}, {16U, 0U}, {~0U, ~0U}, {1U << 16, 1U << 16}}) {
                 HBX_TXRINFO info = sample;
                 ExpectNothingDrawn(
                     [&](const OQICDC& dc) { EXPECT_EQ(TXRSVR_PaintThumbnail(dc, &info, rect, width, height), 0); });
             }
         }},
        {"an empty rectangle draws nothing, and a huge one is covered",
         [&] {
             HBX_TXRINFO info = sample;
             ExpectNothingDrawn([&](const OQICDC& dc) { TXRSVR_PaintThumbnail(dc, &info, CRect(kEmpty), 16, 16); });
             // Unlike the pattern and fountain samples, a thumbnail does accept the huge
             // rectangle: no pixel may keep the marker colour.
             EXPECT_EQ(PaintOnBlank([&](const OQICDC& dc) {
                           TXRSVR_PaintThumbnail(dc, &info, CRect(kHuge), 16, 16);
                       }).CountPixels(kUntouched),
                       0);
         }},
        {"names without an end and wild parameters",
         [&] {
             HBX_TXRINFO info = wild;
             ExpectNothingDrawn(
                 [&](const OQICDC& dc) { EXPECT_EQ(TXRSVR_PaintThumbnail(dc, &info, rect, 16, 16), 0); });
         }},
        {"indexes and libraries that are not there draw nothing",
         [&] {
             // Indexes count from 0, so 3 is expected to lie outside this library just as ~0U
             // does.
             for (const unsigned index : {3U, ~0U}) {
                 ExpectNothingDrawn([&](const OQICDC& dc) {
                     TXRSVR_IndexedPaintThumbnail(dc, L"library.samples", index, &kRect, 16, 16);
                 });
             }
             ExpectNothingDrawn(
                 [&](const OQICDC& dc) { TXRSVR_IndexedPaintThumbnail(dc, nullptr, 0, nullptr, 16, 16); });
             ExpectNothingDrawn(
                 [&](const OQICDC& dc) { TXRSVR_IndexedPaintThumbnail(dc, kLongName.c_str(), 0, &kRect, 16, 16); });
         }},
        {"no fill to randomise or to give options",
         [] {
             TXR_TextureRandomize(nullptr);
             TxrItems_TextureRandomize(nullptr);
             EXPECT_EQ(TxrItems_TextureOptions(nullptr, nullptr, nullptr), 0);
         }},
        {"a fill of an unknown type with a wild texture",
         [&] {
             HBX_FILL fill{.type = HbxFillType{0xFFFF}};
             fill.texture.info = wild;
             fill.texture.vector.tmpImageId = ~0U;
             // Taken after the fields are spoiled, so the comparison shows that randomising leaves
             // a fill of an unknown type alone, wild texture included.
             const HBX_FILL before = fill;
             TXR_TextureRandomize(&fill);
             EXPECT_EQ(fill, before);
             // The window and the display are address 1: not null, but pointing at nothing, so
             // reading through either would fault.
             TxrItems_TextureOptions(reinterpret_cast<HWND>(1), &fill, reinterpret_cast<_RDISPLAY*>(1));
         }},
    });
}

}  // namespace
