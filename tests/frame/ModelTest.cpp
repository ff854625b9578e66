/*
 * Checks the fill model: records turned into styles and back, inheritance and copying of styles,
 * sampling of fountain stops, conversion of colours, and reading and writing of lengths. A style
 * may read through a parent and can hold other styles, so the style tests change one side
 * afterwards to show which values the other owns.
 */
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/PostScript.h>
#include <NvxHost/textures/TextureService.h>

#include "HostTest.h"

namespace {

using namespace FillStyleProperty;
using Styles::Style;

const CLR_COLORSPEC kRed = CLR_COLORSPEC::MakeRGB(255, 0, 0);
const CLR_COLORSPEC kInk = CLR_COLORSPEC::MakeSpot(L"Sea", 0, 90, 120);
const HBX_TILING kTiling{1000, 2000, 10, -20, 30, HBX_TILING::kMirrorVertical | HBX_TILING::kColumnOffset};

using Model = HostTest;

TEST_F(Model, EveryFillGoesToAStyleAndBackWithoutLoss) {
    std::vector<HBX_FILL> fills = {
        {},
        {.type = HbxFillType::Uniform, .color = kInk, .screen = {1, 85, 15, 0}, .overprint = true},
        {.type = HbxFillType::Fountain,
         .fountain = {ClrFountainFillType::Conical,
                      {{{kRed, 0, ClrBlendMode::HueUpwards, 30, 7}, {kInk, 40, ClrBlendMode::Direct, 80}, {kRed, 100}},
                       ClrBlendRateMethod::Smooth,
                       -2500},
                      true,
                      -33'500'000,
                      12,
                      {5, -7.5},
                      {0.5, 2},
                      false,
                      HbxFountainFillSpreadMethod::Reflect,
                      9,
                      4,
                      1}},
        {.type = HbxFillType::PostScript, .postScript = {UFNGetIDFromString(L"Dots"), 3, {1, -2, 3}}},
        {.type = HbxFillType::TwoColor,
         .monoBitmap = {FOMMonoBmpMgr::GetInst().GetBitmap(2), kRed, kInk, kTiling},
         .angle = 30},
        {.type = HbxFillType::Bitmap,
         .vector = {kTiling, {0, 5, 5, 0}, {1, 2, 3, 4}, 7, L"a.png", {.brightness = {true, -40}}}},
        {.type = HbxFillType::Texture},
        {.winding = true},
    };
    // Entries 6 and 7 are completed here by position, so a fill added before them shifts these
    // indices.
    TXRSVR_SetDefaultHBXTexture(&fills[6].texture);
    ASSERT_TRUE(FOMGetHatchLibMgr(true)->GetHatch(1, L"Materials", &fills[7]));

    NvxFOM::FOMStyleSheet sheet;
    for (const HBX_FILL& fill : fills) {
        Style style(FillStyleCategoryName);
        NvxFOM::ApplyFillPropertiesToStyle(style, WFillHandle(fill), {}, &sheet);
        // The fill is rebuilt from a copy of the style, so a property lost in copying fails here
        // too.
        EXPECT_TRUE(NvxFOM::BuildFillFromStyle(Style(style), &sheet)->GetHBXFill() == fill)
            << static_cast<int>(fill.type);
    }
}

TEST_F(Model, AStyleReadsThroughItsParentAndFlattensToTheSame) {
    Style parent(FillStyleCategoryName);
    parent.Set(Fill_Angle, 10);
    parent.Set(Fill_Skew, 20);
    parent.GetOrCreateSubStyle(OutlineStyleCategoryName).Set(OutlineStyleProperty::Outline_Color, kRed);
    Style child(FillStyleCategoryName);
    child.SetParent(&parent);
    child.Set(Fill_Skew, 5);
    EXPECT_EQ(child.Get(Fill_Angle), 10);
    EXPECT_THAT(Styles::GetOverriddenProperties(child), testing::ElementsAre(Fill_Skew));

    const auto flat = child.CreateFlattenedStyle();
    // The flattened style has its own values and keeps 10, while the child still reads through the
    // parent and falls back to 0.
    parent.Clear();
    EXPECT_EQ(flat->Get(Fill_Angle), 10);
    EXPECT_EQ(flat->Get(Fill_Skew), 5);
    EXPECT_EQ(flat->GetSubStyle(OutlineStyleCategoryName)->Get(OutlineStyleProperty::Outline_Color), kRed);
    EXPECT_EQ(child.Get(Fill_Angle), 0);

    // SetProperty stores the int without checking it against the property's type; only the typed
    // Get finds the mismatch.
    child.SetProperty(Fill_Skew, Any(5));
    EXPECT_THROW(child.Get(Fill_Skew), std::bad_cast);
}

TEST_F(Model, AStyleOwnsCopiesOfItsChildStyles) {
    Style style(FillStyleCategoryName);
    {
        Style line(FillStyleCategoryName);
        line.Set(Hatch_Line_Angle, 45);
        // The local line ends with this block, so the style must keep a copy, not the pointer.
        style.Set(Hatch_Lines, {&line});
    }
    const Style copy = style;
    EXPECT_TRUE(copy == style);
    style.Get(Hatch_Lines)[0]->Set(Hatch_Line_Angle, 90);
    EXPECT_EQ(copy.Get(Hatch_Lines)[0]->Get(Hatch_Line_Angle), 45);
    EXPECT_FALSE(copy == style);
}

TEST_F(Model, ReversedStopsShowTheMirrorImage) {
    const CLR_FOUNTCOLOR_ARRAY stops{
        {{kRed, 0, ClrBlendMode::HueUpwards, 20}, {kInk, 30, ClrBlendMode::Direct, 70, 0}, {kRed, 100}}};
    CLR_FOUNTCOLOR_ARRAY reversed = stops;
    reversed.Reverse();
    for (const double at : {0.0, 0.1, 0.25, 0.6, 1.0})
        EXPECT_THAT(reversed.Sample(1 - at), IsColor(stops.Sample(at), 1)) << at;
    // The position is 0.7 of the way from stop 30 to stop 100, which is the blend's midpoint of
    // 70, so both colours count half: red 255 / 2 = 0x80, green 90 / 2 = 0x2D, blue 120 / 2 =
    // 0x3C. The alpha is 0x80 because kInk has opacity 0 there.
    EXPECT_THAT(stops.Sample(0.3 + 0.7 * 0.7), IsColor(0x80802D3C, 1));
}

TEST_F(Model, ColoursConvertBetweenModels) {
    const ColorSystem::ColorConverter converter({});
    const CLR_COLORSPEC orange = CLR_COLORSPEC::MakeRGB(204, 102, 0);
    // For (204, 102, 0) black is 255 - 204 = 51 and magenta (204 - 102) / 204 of 255 = 127.5,
    // rounded to 128.
    for (const CLR_COLORSPEC& same : {CLR_COLORSPEC::MakeHSB(30, 255, 204), CLR_COLORSPEC::MakeCMYK(0, 128, 255, 51),
                                      CLR_COLORSPEC(ClrModel::CMYK100, {0, 50, 100, 20})}) {
        EXPECT_EQ(converter.Convert(orange, same.model), same);
        EXPECT_EQ(converter.Convert(same, ClrModel::RGB), orange);
    }
    // 0.299 * 204 + 0.587 * 102 = 120.9, rounded to 121.
    EXPECT_EQ(converter.Convert(orange, ClrModel::Gray), CLR_COLORSPEC::MakeGRAY(121));
}

TEST_F(Model, UnitsAreReadAndWrittenInTheUsersFormat) {
    NvxHarness::SetNumberFormat(L',', L'.');
    const auto millimetres = [](const wchar_t* text) {
        // Stays -1 when Parse fails, which the check of the bad texts relies on.
        double value = -1;
        WUnit::GetDefaultWUnit().Parse(Unit::kMillimetre, text, &value, 4095, 0);
        return value;
    };
    EXPECT_DOUBLE_EQ(millimetres(L"12,5 mm"), 12.5);
    EXPECT_DOUBLE_EQ(millimetres(L" 0.5in"), 12.7);
    for (const wchar_t* bad : {L"", L"mm", L"3 leagues", L"inf", L"nan", L"5 %", L"1e999"})
        EXPECT_EQ(millimetres(bad), -1) << bad;

    // A millimetre has 10,000 units, so 125,000 is 12.5 mm. One unit below zero rounds to 0 inches
    // and must not keep its minus sign.
    EXPECT_EQ(UNITConvToUnitAndStringEx(125000, Unit::kMillimetre, 0, 3, 1), L"12,5 mm");
    EXPECT_EQ(UNITConvToUnitAndString(-1, Unit::kInch, 0, 2), L"0");
}

}  // namespace
