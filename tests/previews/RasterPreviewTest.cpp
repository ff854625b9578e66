/*
 * Draws the raster previews of fills, transparencies, hatches and presets, and checks their
 * pixels, the part of the plane they map and how often they render. Call probes count the costly
 * operations, which shows when a rendering is reused, and forced failures show what appears
 * instead of a picture. `Opened` exposes the inner state that pixels cannot reveal. Much of the
 * rest follows from the checkerboard under transparent previews, whose squares are 8 pixels wide,
 * 255 when light and 192 when dark.
 */
#include <NvxHost/model/Hatches.h>

#include "PreviewTest.h"

namespace {

using namespace FillPreviews;
using NvxHarness::CallProbe;
using NvxHarness::Failing;
using RasterPreview = PreviewTest;

// Opens a preview up as a host's subclass may.
template <class Preview>
struct Opened : Preview {
    using Preview::Preview;

    // The mapping is read after a drawing of the wanted size, because it depends on the shape of
    // the rectangle drawn into.
    RECT MappingAt(int width, int height) const {
        Picture(width, height).Draw(this);
        return this->mappingRect_;
    }
    HBX_LENS Lens() const { return this->BuildTransparencyLens(); }
    bool HoldsFill() const { return this->fill_ != nullptr; }
    // Hands the rectangle straight to the preview, without going through `Picture::Draw`.
    void DrawUnchecked(const Picture& picture, const CRect& rect) const { this->Draw(picture.Dc(), rect); }
};

TEST_F(RasterPreview, RendersOnceForASizeAndCopiesAfterwards) {
    const CallProbe renderings("UDIPolyCurve");
    const FillPreviewCommon preview(Handle(Uniform(kRed)), Context());
    EXPECT_EQ(renderings.Count(), 0);

    const Picture picture(60, 40);
    // Both rectangles are 20 x 10 and differ only in position, so the second is a copy of the
    // first rendering.
    picture.Draw(&preview, {0, 0, 20, 10});
    picture.Draw(&preview, {30, 20, 50, 30});
    EXPECT_EQ(renderings.Count(), 1);
    EXPECT_EQ(picture.CountPixels(kRed), 2 * 20 * 10);
    EXPECT_EQ(picture.Pixel(49, 29), kRed);

    // One pixel more in height, then one more in width: each new size costs a rendering, which
    // makes 1 + 2 = 3.
    Draw(preview, 20, 11);
    Draw(preview, 21, 11);
    EXPECT_EQ(renderings.Count(), 3);
}

TEST_F(RasterPreview, ACopyKeepsTheRenderingWhateverBecomesOfTheOriginal) {
    auto original = std::make_unique<FillPreviewCommon>(Handle(Quadrants()), Context());
    const Picture first = Draw(*original);
    const FillPreviewCommon copy = *original;
    // Drawing at another size makes the original render anew, and the reset then destroys it.
    // Neither may touch what the copy holds.
    Draw(*original, 10, 10);
    original.reset();

    // The probe starts only here, so it counts nothing of the original's renderings.
    const CallProbe renderings("UDIPolyCurve");
    EXPECT_EQ(Draw(copy), first);
    EXPECT_EQ(renderings.Count(), 0);
}

TEST_F(RasterPreview, AStyleKeepsItsFirstRenderingAtAnySizeAndHoldsNoFill) {
    const CallProbe builds("BuildFillFromStyle");
    const Opened<FillPreviewFromStyle> fill(StyleOf(Uniform(kRed)), nullptr);
    const Opened<FillTransparencyPreviewFromStyle> transparency(StyleOf(Uniform(kRed)), nullptr, 0, 0);
    EXPECT_EQ(builds.Count(), 0);

    // The second size is larger than the first, yet the fill is not built again: two previews with
    // one build each give the 2 below. A transparency from 0 to 0 lets nothing through, so its
    // pixels are plain black.
    for (const int side : {10, 30}) {
        EXPECT_EQ(Draw(fill, side, side).CountPixels(kRed), side * side);
        EXPECT_EQ(Draw(transparency, side, side).CountPixels(kBlack), side * side);
    }
    EXPECT_EQ(builds.Count(), 2);
    EXPECT_FALSE(fill.HoldsFill() || transparency.HoldsFill());
}

TEST_F(RasterPreview, AFailureShowsTheXAndIsTriedAgain) {
    // The operations fail at different stages: drawing the curves, building the fill from its
    // style and allocating memory. Each must end in the same X.
    for (const char* operation : {"UDIPolyCurve", "BuildFillFromStyle", "MEMMANAlloc"}) {
        SCOPED_TRACE(operation);
        const FillPreviewFromStyle preview(StyleOf(Quadrants()), nullptr);
        {
            // The failure lasts only for this block. The same preview is drawn again after it, so
            // the X must not have been kept as its rendering.
            const Failing failing(operation);
            EXPECT_TRUE(IsXSample(Draw(preview)));
        }
        EXPECT_EQ(Draw(preview).Pixel(30, 30), kRed);
    }
}

TEST_F(RasterPreview, WhatDescribesNoFillShowsTheX) {
    Styles::Style mistyped(FillStyleCategoryName);
    // The type is given as a floating-point number, from which no fill can be built.
    mistyped.SetProperty(FillStyleProperty::Fill_Type, Any(1.5));
    EXPECT_TRUE(IsXSample(Draw(FillPreviewFromStyleTransformed(mistyped, nullptr, 3))));
    EXPECT_TRUE(IsXSample(Draw(FillTransparencyPreviewFromStyleTransformed(mistyped, nullptr, 0, 1, 3))));
    EXPECT_TRUE(IsXSample(Draw(HatchFillPreviewImage(nullptr, Context()))));

    using enum HbxFillType;
    for (const HbxFillType withoutPicture : {PostScript, TwoColor, Bitmap, Texture, HbxFillType{77}}) {
        EXPECT_TRUE(IsXSample(Draw({.type = withoutPicture}))) << static_cast<int>(withoutPicture);
    }
    // These two come out blank and white instead of crossed. A full-colour fill without an image
    // thus differs from a bitmap without one.
    for (const HbxFillType blank : {None, FullColor}) {
        EXPECT_EQ(Draw({.type = blank}).CountPixels(kWhite), kSide * kSide);
    }
}

TEST_F(RasterPreview, AnEmptyOrHugeRectangleDrawsNothing) {
    const Picture picture(20, 20, 96, kUntouched);
    const Opened<PostScriptFillPreviewImage> preview(Handle(Uniform(kRed)), 1, Context());
    const UniformTransparencyPresetImage preset(0);
    // No width, no height, neither, and finally 900 million pixels, which is too much to render.
    for (const CRect& rect : {CRect{5, 5, 5, 15}, CRect{5, 5, 15, 5}, CRect{}, CRect{0, 0, 30000, 30000}}) {
        picture.Draw(&preview, rect);
        picture.Draw(&preset, rect);
        preview.DrawUnchecked(picture, rect);
    }
    // Right and bottom lie before left and top, so width and height are both -10.
    picture.Draw(&preview, {15, 15, 5, 5});
    EXPECT_TRUE(IsUntouched(picture));
}

TEST_F(RasterPreview, EachClassShowsItsOwnPartOfThePlane) {
    // The odd height shows the rounding: half of 50001 is expected as 25000. Rectangles read left,
    // top, right, bottom, with top the larger because y grows upwards.
    const HBX_FILL tiled = Quadrants({100000, 50001});
    const RECT untiled{-300000, 300000, 300000, -300000};
    const RECT square{-50000, 50000, 50000, -50000};
    EXPECT_EQ(Opened<FillPreviewCommon>(Handle(Uniform(kRed)), Context()).MappingAt(20, 10), untiled);
    EXPECT_EQ(Opened<FillPreviewCommon>(Handle(tiled), Context()).MappingAt(20, 10),
              (RECT{-50000, 25000, 50000, -25000}));
    EXPECT_EQ(Opened<FillPreviewFromStyleTransformed>(StyleOf(Uniform(kRed)), nullptr, 3).MappingAt(20, 10), untiled);
    // With tiles across, the view is a square as wide as the tile, even for a picture of 20 x 10.
    EXPECT_EQ(Opened<FillPreviewFromStyleTransformed>(StyleOf(tiled), nullptr, 3).MappingAt(20, 10), square);
    EXPECT_EQ(Opened<FillTransparencyPreviewFromStyleTransformed>(StyleOf(tiled), nullptr, 0, 1, 3).MappingAt(20, 10),
              square);

    const Opened<PostScriptFillPreviewImage> postScript(Handle({}), 1001.0 / Unit::kBasePerInch, Context());
    // The longer side of the picture spans the 1001 units, whose half is expected as 500, and the
    // shorter side follows in proportion. At 200 x 100 that is 500 * 100 / 200 = 250, and at 10 x
    // 30 it is 500 * 10 / 30 = 166.7, expected as 167.
    EXPECT_EQ(postScript.MappingAt(50, 50), (RECT{-500, 500, 500, -500}));
    EXPECT_EQ(postScript.MappingAt(200, 100), (RECT{-500, 250, 500, -250}));
    EXPECT_EQ(postScript.MappingAt(10, 30), (RECT{-167, 500, 167, -500}));

    HBX_FILL hatch{.type = HbxFillType::Hatch};
    FILLSetDefaultHBXHatch(&hatch.hatch);
    // Half the side is 127 times the hatch units per inch, and the view stays square although the
    // picture is not.
    const int half = HatchPaintingHeuristics::FILLGetHatchUnitsPerInch(hatch) * 254 / 2;
    EXPECT_EQ(Opened<HatchFillPreviewImage>(Handle(hatch), Context()).MappingAt(20, 10),
              (RECT{-half, half, half, -half}));
}

TEST_F(RasterPreview, NoTilesAcrossCountAsOne) {
    // Zero must not reach a division or give an empty view: the result equals the preview without
    // tiles.
    EXPECT_EQ(DrawTiled(Quadrants(), 0), Draw(Quadrants()));
    EXPECT_EQ(Draw(FillTransparencyPreviewFromStyleTransformed(StyleOf(Quadrants()), nullptr, 0, 1, 0)),
              Draw(FillTransparencyPreviewCommon(Handle(Quadrants()), 0, 1, Context())));
}

TEST_F(RasterPreview, AStyleTakesTheColourContextOfItsSheet) {
    NvxFOM::FOMStyleSheet sheet;
    sheet.SetColorContext({ColorSystem::ColorProfile(L"Gray Gamma 22.icc"), 0});
    // The point lies in the red quarter, which the gray profile of the sheet turns into a gray of
    // about 76.
    EXPECT_THAT(Draw(FillPreviewFromStyle(StyleOf(Quadrants()), &sheet)).Pixel(30, 30), IsColor(Gray(76), 1));
}

TEST_F(RasterPreview, TheLensFollowsTheTypeOfTheFill) {
    using enum HbxFillType;
    const struct {
        HBX_FILL fill;
        // The rows that leave these two out expect the 0.25 and 0.75 passed below as percentages.
        // Fountains ignore both and run from 0 to 100.
        int subType;
        double start = 25;
        double end = 75;
    } rows[] = {
        {{.type = Uniform}, 0},
        {{.type = Hatch}, 0},
        {{.type = MonoBitmap}, 7},
        {{.type = Texture}, 11},
        {{.type = Fountain, .fountain = {.type = ClrFountainFillType::Square}}, 4, 0, 100},
        {{.type = Fountain, .fountain = {.type = ClrFountainFillType{9}}}, 1, 0, 100},
    };
    for (const auto& row : rows) {
        const auto handle = Handle(row.fill);
        const HBX_LENS lens = Opened<FillTransparencyPreviewCommon>(handle, 0.25, 0.75, Context()).Lens();
        // The lens points at the fill inside the handle and holds no copy, so the handle must
        // outlive it.
        EXPECT_THAT(lens, testing::FieldsAre(5, row.start, row.end, &handle->GetHBXFill(), row.subType));
    }
}

TEST_F(RasterPreview, ATransparencyShowsBlackOverTheCheckerboard) {
    const auto draw = [](const HBX_FILL& fill) {
        return Draw(FillTransparencyPreviewCommon(Handle(fill), 0.25, 0.75, Context()));
    };
    // White takes the start value and black the end value. On a light square, 255 * 0.25 gives 64
    // and 255 * 0.75 gives 191; at x = 8 the square is dark, and 192 * 0.75 gives 144.
    EXPECT_THAT(draw(Uniform(kWhite)).Pixel(0, 0), IsColor(Gray(64), 1));
    EXPECT_THAT(draw(Uniform(kBlack)).Pixel(0, 0), IsColor(Gray(191), 1));
    EXPECT_THAT(draw(Uniform(kBlack)).Pixel(8, 0), IsColor(Gray(144), 1));

    const Picture fountain = draw({.type = HbxFillType::Fountain});
    // The default fountain goes from fully transparent at the left to opaque at the right. The
    // left edge therefore shows the bare squares, 255 and 192, and the right edge is black.
    EXPECT_THAT(fountain.Pixel(0, 0), IsColor(kWhite, 2));
    EXPECT_THAT(fountain.Pixel(0, 8), IsColor(Gray(192), 2));
    EXPECT_THAT(fountain.Pixel(kSide - 1, 0), IsColor(kBlack, 2));

    // Blue lets 89 % through and yellow 11 %, on light squares in the second tile of the first row.
    const Picture tiles = Draw(FillTransparencyPreviewFromStyleTransformed(StyleOf(Quadrants()), nullptr, 0, 1, 3));
    // Three tiles across 120 pixels are 40 wide each. Thus x = 44 and x = 76 fall in the left and
    // right halves of the second tile, and y = 28 in the lower half of the first row.
    EXPECT_THAT(tiles.Pixel(44, 28), IsColor(Gray(226), 2));
    EXPECT_THAT(tiles.Pixel(76, 28), IsColor(Gray(29), 2));
}

TEST_F(RasterPreview, APresetIsBlackOfItsTransparency) {
    const struct {
        double transparency;
        unsigned onLight;
        unsigned onDark;
    } rows[] = {{-0.5, 0, 0}, {0, 0, 0}, {0.5, 127, 96}, {1, 255, 192}, {2, 255, 192}, {NAN, 255, 192}};
    for (const auto& row : rows) {
        const Picture picture = Draw(UniformTransparencyPresetImage(row.transparency), 30, 20);
        // Column 23 / 8 = 2 and row 19 / 8 = 2 have an even sum, which is a light square. At x =
        // 29 the column is 3, the sum is odd and the square is dark.
        EXPECT_THAT(picture.Pixel(23, 19), IsColor(Gray(row.onLight), 1)) << row.transparency;
        EXPECT_THAT(picture.Pixel(29, 19), IsColor(Gray(row.onDark), 1)) << row.transparency;
    }
}

}  // namespace
