#include <NvxFOMUI/Functions.h>
#include <NvxHarness/RasterEngine.h>
#include <NvxHost/raster/Rip.h>

#include "Colors.h"

namespace {

using enum ClrFountainFillType;
using testing::ElementsAre;
using Type = _RFILLMODE::Type;

class FountainPainting : public HostTest {
protected:
    static constexpr RECT kRect{50, 25, 150, 75};

    static HBX_FOUNTAINFILL RedTo(const CLR_COLORSPEC& last, ClrBlendMode blend = ClrBlendMode::Direct) {
        return {.colors = {{{Red(), 0, blend, 30}, {last, 100}}}};
    }

    static Picture Paint(const HBX_FOUNTAINFILL* fountain, bool checkerboard = false, int setUp = 1,
                         const RECT& rect = kRect) {
        Picture picture(200, 100, 96, kUntouched);
        FFLPaintFountainUsingRIP(picture.Hdc(), nullptr, rect, 0, fountain, 0, setUp, checkerboard, {});
        return picture;
    }

    static _RFILLMODE ModeOf(const HBX_FOUNTAINFILL& fountain, int setUp = 1) {
        std::optional<_RFILLMODE> seen;
        NvxHarness::OnFillModeUsed([&](const _RFILLMODE& mode) { seen = mode; });
        Paint(&fountain, false, setUp);
        NvxHarness::OnFillModeUsed({});
        return seen.value();
    }
};

TEST_F(FountainPainting, FillsExactlyTheRectangle) {
    HBX_FOUNTAINFILL fountain = RedTo(Blue());
    fountain.steps = 2;
    const Picture picture = Paint(&fountain);
    EXPECT_EQ(picture.CountPixels(kRed), 50 * 50);
    EXPECT_EQ(picture.CountPixels(kBlue), 50 * 50);
    EXPECT_EQ(picture.Pixel(50, 25), kRed);
    EXPECT_EQ(picture.Pixel(149, 74), kBlue);
}

TEST_F(FountainPainting, ShowsOpacityOnlyOverTheCheckerboard) {
    HBX_FOUNTAINFILL clear = RedTo(Red());
    clear.colors[0].opacity = clear.colors[1].opacity = 0;
    EXPECT_EQ(Paint(&clear).CountPixels(kRed), 100 * 50);
    EXPECT_EQ(Paint(&clear, true).Pixel(50 + QlmRip::kCheckerSide, 25), QlmRip::kCheckerDark);
}

TEST_F(FountainPainting, AFailureDrawsNothing) {
    const HBX_FOUNTAINFILL fountain;
    const Picture untouched(200, 100, 96, kUntouched);
    EXPECT_TRUE(Paint(nullptr) == untouched);
    EXPECT_TRUE(Paint(&fountain, false, 1, {150, 25, 50, 75}) == untouched);
    EXPECT_TRUE(Paint(&fountain, false, 1, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}) == untouched);
    FFLPaintFountainUsingRIP(nullptr, nullptr, kRect, 0, &fountain, 0, 1, true, {});
    for (const char* operation : {"RIPCreateFillMode", "RIPCreateRS", "RIPCreateImage"}) {
        const NvxHarness::Failing failing(operation);
        EXPECT_TRUE(Paint(&fountain) == untouched) << operation;
    }
}

TEST_F(FountainPainting, HandsOnTheGeometry) {
    const struct {
        ClrFountainFillType kind;
        int angle;
        Type type;
        int degrees;
    } rows[] = {
        {Linear, -90'000'000, Type::Linear, 270},
        {Conical, 200'000'000, Type::Conical, 20},
        {Radial, -900'000, Type::Radial, 0},
        {Square, -800'000'000, Type::Square, -80},
        {ClrFountainFillType{9}, 365'999'999, Type::Plain, 5},
    };
    for (const auto& row : rows) {
        const _RFILLMODE mode =
            ModeOf({.type = row.kind, .angle = row.angle, .centerOffset = {150, -130}, .padding = 12});
        EXPECT_EQ(mode.type, row.type) << row.angle;
        EXPECT_EQ(mode.angle, row.degrees) << row.angle;
        EXPECT_EQ(mode.center, (POINT{100, -100}));
        EXPECT_EQ(mode.padding, 12);
    }

    const _RFILLMODE empty = ModeOf(RedTo(Blue()), 0);
    EXPECT_EQ(std::tuple(empty.type, empty.steps, empty.colorCount), std::tuple(Type::Plain, 1U, 1U));
}

TEST_F(FountainPainting, HandsOnTheSteps) {
    using enum ClrBlendMode;
    const struct {
        std::int16_t steps;
        ClrBlendMode blend;
        std::int16_t padding;
        unsigned handedOn;
    } rows[] = {
        {0, Direct, 0, 256},    {1, Direct, 0, 256},         {2, Direct, 0, 2},
        {1000, Direct, 5, 999}, {998, HueDownwards, 5, 997}, {998, HueUpwards, 0, 998},
        {-5, Direct, 0, 999},   {-5, HueUpwards, 5, 997},    {-1, HueUpwards, 5, 999},
    };
    for (const auto& row : rows) {
        HBX_FOUNTAINFILL fountain = RedTo(Blue(), row.blend);
        fountain.steps = row.steps;
        fountain.padding = row.padding;
        EXPECT_EQ(ModeOf(fountain).steps, row.handedOn) << "row " << &row - rows;
    }
}

TEST_F(FountainPainting, HandsOnTwoColoursOrTheStops) {
    HBX_FOUNTAINFILL fountain = RedTo(Blue());
    const _RFILLMODE two = ModeOf(fountain);
    EXPECT_THAT(std::span(two.colors).first(two.colorCount), ElementsAre(Red(), Blue()));
    EXPECT_THAT(std::span(two.positions).first(2), ElementsAre(0, 100));
    EXPECT_EQ(two.midpoint, 30);

    fountain.SetColorAtPosition(40, Blue());
    const _RFILLMODE three = ModeOf(fountain);
    EXPECT_THAT(std::span(three.colors).first(three.colorCount), ElementsAre(Red(), Blue(), Blue()));
    EXPECT_THAT(std::span(three.positions).first(3), ElementsAre(0, 40, 100));
    EXPECT_EQ(three.midpoint, 50);
}

TEST_F(FountainPainting, GoesRoundTheColourWheel) {
    const auto hsb = CLR_COLORSPEC::MakeHSB;
    const struct {
        ClrBlendMode way;
        CLR_COLORSPEC last, second, third;
    } rows[] = {
        {ClrBlendMode::HueDownwards, Red(), hsb(240, 255, 255), hsb(120, 255, 255)},
        {ClrBlendMode::HueUpwards, Red(), hsb(120, 255, 255), hsb(240, 255, 255)},
        {ClrBlendMode::HueDownwards, Blue(), hsb(320, 255, 255), hsb(280, 255, 255)},
        {ClrBlendMode::HueUpwards, hsb(100, 55, 0), hsb(33, 188, 170), hsb(66, 121, 85)},
    };
    for (const auto& row : rows) {
        HBX_FOUNTAINFILL fountain = RedTo(row.last, row.way);
        fountain.steps = 4;
        const _RFILLMODE mode = ModeOf(fountain);
        EXPECT_THAT(std::span(mode.colors).first(mode.colorCount), ElementsAre(Red(), row.second, row.third, row.last));
        EXPECT_THAT(std::span(mode.positions).first(4), ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(mode.midpoint, 50);
    }

    const _RFILLMODE smooth = ModeOf(RedTo(Blue(), ClrBlendMode::HueUpwards));
    EXPECT_EQ(smooth.colors[255], Blue());
    EXPECT_EQ(smooth.colorCount, 254U);
}

TEST_F(FountainPainting, NoNumberOfStopsOverrunsTheTables) {
    for (const auto& [stops, count] : {std::pair{1, 1U}, {254, 254U}, {255, 254U}, {257, 254U}, {1000, 254U}}) {
        HBX_FOUNTAINFILL fountain;
        fountain.colors.stops.assign(stops, {Red(), 50});
        EXPECT_EQ(ModeOf(fountain).colorCount, count) << stops;
    }
}

}  // namespace
