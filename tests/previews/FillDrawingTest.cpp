/*
 * Draws fills of each kind into small pictures and compares single pixels, or counts of a colour,
 * with values worked out by hand. The tests build a fill record, pass it to Draw or to a preview
 * function, and allow a small tolerance where blending or rounding plays a part. The last test
 * feeds extreme numbers through the same paths and asks only that the whole picture gets painted.
 * The expected positions fit a picture side of 120 pixels, so they have to change along with
 * kSide.
 */
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/PostScript.h>
#include <NvxHost/textures/TextureService.h>

#include "PreviewTest.h"

namespace {

using namespace FillPreviews;
using FillDrawing = PreviewTest;

// Fountain angles are whole numbers of fine degrees, unlike the plain degrees of the tile and
// hatch angles.
constexpr std::int32_t kRightAngle = 90 * NvxMath::kFineDegree;

HBX_FILL Fountain(HBX_FOUNTAINFILL fountain) {
    return {.type = HbxFillType::Fountain, .fountain = std::move(fountain)};
}

// The default colours run from black to white, so the grey of a pixel tells how far along the
// blend it lies. Straight blends run across the side, 30 / 120 = 0.25. Round ones run outwards
// from the centre over 60 pixels: (78, 84) is 18 and 24 away, which is 30 / 60 for the radial
// type, while the square type takes the larger offset, 24 / 60.
TEST_F(FillDrawing, AFountainHasItsGeometry) {
    using enum ClrFountainFillType;
    using enum HbxFountainFillSpreadMethod;
    const struct {
        const char* name;
        HBX_FOUNTAINFILL fountain;
        POINT at;
        double fraction;
    } rows[] = {
        {"left to right", {}, {30, 10}, 0.25},
        {"anticlockwise", {.angle = kRightAngle}, {10, 30}, 0.75},
        {"corner to corner", {.angle = kRightAngle / 2}, {30, 90}, 0.25},
        {"radial", {.type = Radial}, {78, 84}, 0.5},
        {"conical", {.type = Conical}, {100, 20}, 0.25},
        {"conical, below", {.type = Conical}, {20, 100}, 0.75},
        {"square", {.type = Square}, {78, 84}, 0.4},
        {"centre", {.type = Radial, .centerOffset = {25, 25}}, {90, 60}, 0.5},
        {"y scale", {.type = Radial, .scale = {1, 2}}, {60, 0}, 0.5},
        {"one scale", {.type = Radial, .scale = {2, 1}, .anisotropic = false}, {60, 0}, 0.5},
        {"skew", {.skew = 45}, {60, 30}, 0.25},
        {"no skew", {.skew = 45, .anisotropic = false}, {60, 30}, 0.5},
        {"extended", {.scale = {0.5, 1}}, {105, 10}, 1},
        {"mirrored", {.scale = {0.5, 1}, .spreadMethod = Reflect}, {105, 10}, 0.75},
        {"repeated", {.scale = {0.5, 1}, .spreadMethod = Repeat}, {105, 10}, 0.25},
        {"second of four bands", {.steps = 4}, {58, 10}, 1.0 / 3},
        {"third of four bands", {.steps = 4}, {62, 10}, 2.0 / 3},
        {"padding", {.padding = 25}, {45, 10}, 0.25},
    };
    // A pixel's middle lies half a pixel beyond its position, which shifts the grey by about one;
    // the tolerance of 4 absorbs that.
    for (const auto& row : rows) {
        EXPECT_THAT(Draw(Fountain(row.fountain)).Pixel(row.at.x, row.at.y),
                    IsColor(Gray(NvxMath::Round(row.fraction * 255)), 4))
            << row.name;
    }
}

// A single stop makes the whole fill red, so a pixel of another colour can only be a seam. The
// uneven angle and centre keep the edges of the wedges off the pixel grid.
TEST_F(FillDrawing, TheWedgesOfASquareFountainLeaveNoGaps) {
    const HBX_FOUNTAINFILL fountain{
        .type = ClrFountainFillType::Square, .colors = {{{Color(kRed)}}}, .angle = 7654321, .centerOffset = {13, 7}};
    EXPECT_EQ(Draw(Fountain(fountain)).CountPixels(kRed), kSide * kSide);
}

TEST_F(FillDrawing, AFountainShowsTheColoursOfItsStops) {
    using enum ClrBlendMode;
    // Covers stops away from both ends, two stops at the same place that make a hard edge, a blend
    // through hues, and two other blend rates.
    const CLR_FOUNTCOLOR_ARRAY rows[] = {
        {{{Color(kRed), 10, Direct, 20}, {Color(kGreen), 60, Direct, 80}, {Color(kBlue), 90}}},
        {{{Color(kRed), 0}, {Color(kGreen), 50}, {Color(kBlue), 50}, {Color(kYellow), 100}}},
        {{{Color(kRed), 0, HueDownwards}, {Color(kGreen), 100}}},
        {{{Color(kRed), 0}, {Color(kBlue), 100}}, ClrBlendRateMethod::Smooth},
        {{{Color(kRed), 0}, {Color(kBlue), 100}}, ClrBlendRateMethod::Linear, -5000},
    };
    for (const CLR_FOUNTCOLOR_ARRAY& stops : rows) {
        const Picture picture = Draw(Fountain({.colors = stops}));
        for (int x = 0; x < kSide; ++x) {
            // Compares the drawing with the stops' own sampling at the middle of each pixel. A
            // mistake in Sample would move both sides, so this checks the drawing and not the
            // colour arithmetic.
            ASSERT_THAT(picture.Pixel(x, 0), IsColor(stops.Sample((x + 0.5) / kSide), 3)) << &stops - rows << ", " << x;
        }
    }
}

// Black at 128 of 255 lets about half of the light square beneath through, roughly 192 * 127 / 255
// = 96. Without the flag the same stop is solid black.
TEST_F(FillDrawing, TheOpacityOfStopsCountsOnlyWhenAskedFor) {
    const HBX_FOUNTAINFILL fountain{.colors = {{{.color = Color(kBlack), .opacity = 128}}}};
    for (const bool useOpacity : {false, true}) {
        QlmRip::Image image = RIPCreateTransparencyCheckerboard(kSide, kSide);
        ASSERT_TRUE(QlmGfx::RenderFountainFill(nullptr, fountain, *image, useOpacity));
        EXPECT_THAT(Draw(NvxGfxView::SimpleFlexibleRipImage(std::move(image))).Pixel(8, 0),
                    IsColor(Gray(useOpacity ? 96 : 0), 1));
    }
}

// An untouched tile has red and green above blue and yellow. Offsets of 50 percent start it in the
// yellow quarter, and a turn of 90 degrees brings green to the top left.
TEST_F(FillDrawing, TilesFollowTheirTilingAndTransform) {
    const struct {
        const char* name;
        HBX_TILING tiling;
        // The first three half-tiles of the first and of the third half-row.
        std::array<std::uint32_t, 6> colors;
        double angle = 0;
    } rows[] = {
        {"plain", {}, {kRed, kGreen, kRed, kRed, kGreen, kRed}},
        {"offsets", {.xOffset = 50, .yOffset = 50}, {kYellow, kBlue, kYellow, kYellow, kBlue, kYellow}},
        {"row offset", {.interTileOffset = 50}, {kRed, kGreen, kRed, kGreen, kRed, kGreen}},
        {"column offset",
         {.interTileOffset = 50, .flags = HBX_TILING::kColumnOffset},
         {kRed, kGreen, kBlue, kRed, kGreen, kBlue}},
        {"mirrored across", {.flags = HBX_TILING::kMirrorHorizontal}, {kRed, kGreen, kGreen, kRed, kGreen, kGreen}},
        {"mirrored down", {.flags = HBX_TILING::kMirrorVertical}, {kRed, kGreen, kRed, kBlue, kYellow, kBlue}},
        {"scaled to the object",
         {200, 100, 0, 0, 0, HBX_TILING::kScaleToObject},
         {kRed, kRed, kGreen, kRed, kRed, kGreen}},
        {"turned", {}, {kGreen, kYellow, kGreen, kGreen, kYellow, kGreen}, 90},
    };
    for (const auto& row : rows) {
        HBX_FILL fill = Quadrants(row.tiling);
        fill.angle = row.angle;
        // Of three tiles across, the middle one is the first.
        const Picture picture = DrawTiled(fill, 3);
        for (int i = 0; i < 6; ++i) {
            // Tiles are 40 pixels wide, so the middle one starts at 40 and 50 is the middle of its
            // first half. Steps of 20 across and 40 down reach the next half and the next tile.
            EXPECT_THAT(picture.Pixel(50 + i % 3 * 20, 50 + i / 3 * 40), IsColor(row.colors[i]))
                << row.name << ", " << i;
        }
    }
}

TEST_F(FillDrawing, ATwoColourPatternShowsClearBitsInTheForeground) {
    const Picture checks = Draw({.type = HbxFillType::MonoBitmap,
                                 .monoBitmap = {FOMMonoBmpMgr::GetInst().GetBitmap(0), Color(kRed), Color(kBlue)}});
    EXPECT_EQ(checks.Pixel(59, 59), kRed);
    EXPECT_EQ(checks.Pixel(60, 59), kBlue);
    // Half of the area in each colour, so the count catches a wrong scale that the two pixels
    // beside the edge at 60 might miss.
    EXPECT_EQ(checks.CountPixels(kRed), kSide * kSide / 2);
}

// Brightness of 20 adds 51, a fifth of 255, to each channel: 0x80 becomes 0xB3. Edge matching
// takes the mean with the opposite edge: (128 + 200) / 2 = 164 = 0xA4. Without colour only the
// luminance is left, 79. An adjustment whose switch is false has no effect, whatever its value.
TEST_F(FillDrawing, ABitmapPatternTakesItsAdjustments) {
    const QlmRip::Image halves = RIPCreateImageEx2(QlmRip::ImageType::RGB, kSide, kSide);
    // Two steps give two flat halves, the brown on the left and the grey on the right, with no
    // blend in between.
    QlmGfx::RenderFountainFill(nullptr, {.colors = {{{Color(0xFF804020), 0}, {Color(Gray(200)), 100}}}, .steps = 2},
                               *halves, false);
    const struct {
        const char* name;
        HBX_PARAMETRIC parametric;
        std::uint32_t corner;
    } rows[] = {
        {"none", {}, 0xFF804020},
        {"switched off", {.brightness = {false, 20}}, 0xFF804020},
        {"brightness", {.brightness = {true, 20}}, 0xFFB37353},
        {"no lighting contrast", {.contrastLighting = {true, -100}}, 0xFFB07050},
        {"no colour", {.contrastColor = {true, -100}}, Gray(79)},
        {"edges meet half way", {.edgeMatch = {true, 100}}, 0xFFA48474},
        {"linear blending", {.linearBlending = {true, 100}}, Gray(200)},
        {"radial blending", {.radialBlending = {true, 100}}, Gray(200)},
    };
    for (const auto& row : rows) {
        const HBX_VECTORFILL pattern{.tmpImageId = NvxHost::InternBitmap(*halves), .parametric = row.parametric};
        EXPECT_THAT(Draw({.type = HbxFillType::Bitmap, .vector = pattern}).Pixel(0, 0), IsColor(row.corner, 3))
            << row.name;
    }
}

TEST_F(FillDrawing, AHatchHasItsFamiliesOverItsBackground) {
    // Hatch spacings and widths are lengths, with 600000 units over the side of the picture.
    constexpr int kPixel = 600000 / kSide;
    const HBX_HATCHFILL hatch{{{0, 20 * kPixel, 4 * kPixel, Color(kRed)}, {90, 30 * kPixel, 2 * kPixel, Color(kBlue)}},
                              Color(kYellow)};
    const Picture picture = Draw({.type = HbxFillType::Hatch, .hatch = hatch});
    // The red line around y = 40 is 4 pixels thick and so ends at 42; 41 is on it and 43 shows the
    // background. The upright blue lines lie 30 pixels apart, one of them at x = 90.
    EXPECT_THAT(picture.Pixel(10, 41), IsColor(kRed, 2));
    EXPECT_THAT(picture.Pixel(10, 43), IsColor(kYellow));
    EXPECT_THAT(picture.Pixel(90, 50), IsColor(kBlue, 2));

    const HBX_HATCHFILL fine{{{30, 4, 1, Color(kBlack)}}};
    // Lines this fine are far below a pixel. A width of 1 in a spacing of 4 covers a quarter,
    // leaving 255 * 3 / 4 = 191 on white.
    EXPECT_THAT(Draw({.type = HbxFillType::Hatch, .hatch = fine}).Pixel(7, 7), IsColor(Gray(191), 1));
}

TEST_F(FillDrawing, APostScriptPreviewShowsItsSizeInInches) {
    const HBX_FILL dots{.type = HbxFillType::PostScript, .postScript = {UFNGetIDFromString(L"Dots"), 3, {2, 50, 100}}};
    // The 2 is the size in inches, which fixes the scale of the dots: a wrong one would move them
    // away from under the two points.
    const Picture picture = Draw(PostScriptFillPreviewImage(Handle(dots), 2, Context()));
    EXPECT_EQ(picture.Pixel(15, 45), kBlack);
    EXPECT_EQ(picture.Pixel(30, 30), kWhite);
}

TEST_F(FillDrawing, ATextureFillShowsTheTileOfItsThumbnail) {
    HBX_FILL fill{.type = HbxFillType::Texture};
    TXRSVR_SetDefaultHBXTexture(&fill.texture);
    const Picture tile = Draw(fill);
    const Picture thumbnail = Draw(TexturePreviewFromTextureInfo(fill.texture.info));
    // Every tenth column is compared along one row, enough to notice a tile that is shifted or
    // scaled against the thumbnail.
    for (int i = 5; i < kSide; i += 10) EXPECT_THAT(tile.Pixel(i, 20), IsColor(thumbnail.Pixel(i, 20), 1));
}

TEST_F(FillDrawing, AbsurdRecordsAreDrawnOrCrossedOut) {
    // Paints over a marked picture and expects no mark to remain. Each fill also goes through the
    // hatch and PostScript previews, whatever its own type, so these have to cope with records
    // meant for others.
    const auto check = [](const HBX_FILL& fill) {
        for (const std::size_t tilesAcross : {std::size_t{1}, SIZE_MAX}) {
            const Picture picture = Draw(FillPreviewFromStyleTransformed(StyleOf(fill), nullptr, tilesAcross), 16, 16);
            EXPECT_EQ(picture.CountPixels(kUntouched), 0);
        }
        EXPECT_EQ(Draw(HatchFillPreviewImage(Handle(fill), Context()), 16, 16).CountPixels(kUntouched), 0);
        EXPECT_EQ(Draw(PostScriptFillPreviewImage(Handle(fill), fill.skew, Context()), 16, 8).CountPixels(kUntouched),
                  0);
    };

    // NAN and INFINITY are floats, and a braced list needs a single type, hence the conversions.
    for (const double value : {double{NAN}, double{INFINITY}, -1e300, 1e30, -1.0, 0.0, 1e-300, 2.0}) {
        SCOPED_TRACE(value);
        const std::int32_t whole = NvxMath::Truncate(value);
        // Clamped before the cast, so that a large number ends at 32767 and does not wrap to some
        // harmless one.
        const auto small = static_cast<std::int16_t>(std::clamp(whole, INT16_MIN, INT16_MAX));
        for (std::uint16_t kind = 0; kind <= 4; ++kind) {
            // The braces turn any number into the enumeration unchecked, so values without a name
            // would get through too.
            const ClrFountainFillType type{kind};
            check(Fountain({.type = type, .angle = whole, .skew = value, .steps = small, .padding = small}));
            check(Fountain({.type = type, .centerOffset = {value, 0}}));
            check(Fountain({.type = type, .scale = {value, 1}, .spreadMethod = HbxFountainFillSpreadMethod::Repeat}));
        }
        check(Quadrants({whole, 1000, small, small, small}));
        check(Quadrants({whole, 100, 0, 0, small, HBX_TILING::kScaleToObject}));
        check({.type = HbxFillType::Hatch, .hatch = {{{0, whole, 1}, {0, 1000, whole}, {value}}}, .skew = value});
        check({.type = HbxFillType::PostScript, .postScript = {1, 1, {small}}, .angle = value, .skew = value});

        HBX_FILL bitmap{.type = HbxFillType::Bitmap};
        FILLSetDefaultHBXColorBitmap(&bitmap.vector);
        const HBX_PARAMETRIC::Adjustment adjustment{true, value};
        // Switches all six adjustments on with the same value, so that they meet in one drawing.
        bitmap.vector.parametric = {adjustment, adjustment, adjustment, adjustment, adjustment, adjustment};
        bitmap.vector.bounds = {whole, 1, INT32_MAX - 1, 0};
        check(bitmap);
    }
    // A fountain without stops has no colour to show and must come out as the crossed sample.
    EXPECT_TRUE(IsXSample(Draw(Fountain({.colors = {}}))));
}

}  // namespace
