/*
 * Builds one sheet of preview images that covers the fill types and the transparencies. Small
 * makers put together a fill structure, which is turned into a style, rendered by a preview
 * function and added as a swatch; textures, hatches, PostScript fills and transparency presets go
 * to preview functions of their own. Patterns, textures, hatches and PostScript procedures are
 * enumerated from the host, so the length of the sheet follows what it has installed. The order of
 * the calls in PreviewFills is the order on the sheet.
 */
#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/model/PostScript.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/resources/Resources.h>
#include <NvxHost/textures/TextureService.h>

#include "Sheet.h"
#include "Stops.h"

namespace Tour {
namespace {

using namespace FillPreviews;

constexpr CSize kSwatch{108, 108};
constexpr std::size_t kTilesAcross = 3;

CLR_COLORSPEC Navy() { return CLR_COLORSPEC::MakeRGB(29, 53, 87); }
CLR_COLORSPEC Coral() { return CLR_COLORSPEC::MakeRGB(230, 80, 70); }
CLR_COLORSPEC Cream() { return CLR_COLORSPEC::MakeRGB(255, 236, 179); }

// The general preview functions take a style, not a fill, so a fill passes through here first. The
// style starts out empty in the fill category and receives only the properties of this fill.
Styles::Style StyleOf(const HBX_FILL& fill) {
    Styles::Style style(FillStyleCategoryName);
    NvxFOM::ApplyFillPropertiesToStyle(style, WFillHandle(fill), {}, nullptr);
    return style;
}

void Show(Sheet& sheet, const NvxStringT& label, const Framework::IImage& image) { sheet.Add(label, &image, kSwatch); }

void Show(Sheet& sheet, const NvxStringT& label, const HBX_FILL& fill) {
    Show(sheet, label, FillPreviewFromStyle(StyleOf(fill), nullptr));
}

// Asks for three tiles across the swatch, which makes spacing, offsets and mirroring between tiles
// visible. The plain preview is used where one motif is enough.
void ShowTiled(Sheet& sheet, const NvxStringT& label, const HBX_FILL& fill) {
    Show(sheet, label, FillPreviewFromStyleTransformed(StyleOf(fill), nullptr, kTilesAcross));
}

// Replaces whatever colours the argument has with three stops at 0, 55 and 100, so callers give
// only the geometry. The blend mode goes to the first two stops; the last has no stretch of colour
// after it and keeps the default.
HBX_FILL Fountain(HBX_FOUNTAINFILL fountain, ClrBlendMode mode = ClrBlendMode::Direct) {
    fountain.colors = {{{Navy(), 0, mode}, {Coral(), 55, mode}, {Cream(), 100}}};
    return {.type = HbxFillType::Fountain, .fountain = std::move(fountain)};
}

HBX_FILL TwoColorPattern(int index) {
    return {.type = HbxFillType::TwoColor, .monoBitmap = {FOMMonoBmpMgr::GetInst().GetBitmap(index), Navy(), Cream()}};
}

// The fill is set up as a full-colour pattern before the catalogue entry is fetched into it, so
// the entry's own data is written last.
HBX_FILL FullColorPattern(int index) {
    HBX_FILL fill{.type = HbxFillType::FullColor};
    FILLSetPatternToVectorFill(&fill.vector);
    FILL_GetNthVectorFill(index, &fill);
    return fill;
}

// The defaults go into the same structure that holds the picture id, so the id is assigned after
// them. The image is registered first because the fill refers to it only by that id.
HBX_FILL BitmapPattern(int index) {
    HBX_FILL fill{.type = HbxFillType::Bitmap};
    FILLSetDefaultHBXColorBitmap(&fill.vector);
    fill.vector.tmpImageId = TMPRegisterPrivateData(NvxUtils::Any(GetImageUsingIndex(index)));
    return fill;
}

void ShowFountains(Sheet& sheet) {
    using enum ClrFountainFillType;
    using enum HbxFountainFillSpreadMethod;
    // A fountain's angle is counted in fine degrees, hence the factor. The angle of the fill
    // itself, used by the tilings further down, is given in plain degrees.
    constexpr std::int32_t kThirtyDegrees = 30 * NvxMath::kFineDegree;

    sheet.Heading(L"Uniform and fountain fills");
    Show(sheet, L"No fill", HBX_FILL());
    Show(sheet, L"Uniform", {.type = HbxFillType::Uniform, .color = Coral()});
    Show(sheet, L"Linear", Fountain({.type = Linear}));
    Show(sheet, L"Radial", Fountain({.type = Radial}));
    Show(sheet, L"Conical", Fountain({.type = Conical}));
    Show(sheet, L"Square", Fountain({.type = Square}));
    Show(sheet, L"30°, six steps", Fountain({.angle = kThirtyDegrees, .steps = 6}));
    Show(sheet, L"Padded", Fountain({.padding = 30}));
    Show(sheet, L"Through the hues", Fountain({}, ClrBlendMode::HueDownwards));
    Show(sheet, L"Off centre", Fountain({.type = Radial, .centerOffset = {20, 20}, .scale = {1.6, 0.9}}));
    // At a quarter of its length the gradient no longer reaches across the swatch, and the spread
    // method decides what fills the rest. The next swatch does the same with mirroring.
    Show(sheet, L"Repeated", Fountain({.angle = kThirtyDegrees, .scale = {0.25, 1}, .spreadMethod = Repeat}));
    Show(sheet, L"Skewed, mirrored",
         Fountain({.type = Square, .skew = 25, .scale = {0.4, 0.4}, .spreadMethod = Reflect}));
    // The type says bitmap but no picture has been registered for it, so this swatch shows what
    // the preview gives when it has nothing to draw.
    Show(sheet, L"Not renderable", HBX_FILL{.type = HbxFillType::Bitmap});
}

void ShowPatterns(Sheet& sheet) {
    const PatternInformation& catalogues = PatternInformation::GetInstance();
    sheet.Heading(L"Two-colour, full-colour and bitmap patterns");
    // The counts are asked of the host, so an empty catalogue simply adds no swatches.
    for (int i = 0; i < FOMMonoBmpMgr::GetInst().GetCount(); ++i) {
        ShowTiled(sheet, L"Two-colour " + std::to_wstring(i), TwoColorPattern(i));
    }
    for (int i = 0; i < catalogues.GetNumberOfItems(PatternFillType::Vector); ++i) {
        Show(sheet, GetFilenameFromIndex(PatternFillType::Vector, i), FullColorPattern(i));
    }
    for (int i = 0; i < catalogues.GetNumberOfItems(PatternFillType::Bitmap); ++i) {
        Show(sheet, GetFilenameFromIndex(PatternFillType::Bitmap, i), BitmapPattern(i));
    }
}

void ShowTilings(Sheet& sheet) {
    // Starts from a newly fetched pattern at each call, so one adjustment never carries over to
    // the next swatch. The tiling is replaced as a whole: members that a caller leaves out take
    // their defaults, not the values of the catalogue entry.
    const auto sails = [&](const NvxStringT& label, HBX_TILING tiling, double angle = 0, double skew = 0) {
        HBX_FILL fill = FullColorPattern(2);
        fill.vector.tiling = tiling;
        fill.angle = angle;
        fill.skew = skew;
        ShowTiled(sheet, label, fill);
    };
    const auto sunset = [&](const NvxStringT& label, HBX_PARAMETRIC parametric) {
        HBX_FILL fill = BitmapPattern(2);
        fill.vector.parametric = parametric;
        ShowTiled(sheet, label, fill);
    };

    sheet.Heading(L"Tiling and adjustments");
    sails(L"Three across", {});
    sails(L"Narrow", {.width = Unit::kBasePerInch});
    sails(L"Offset", {.xOffset = 50, .yOffset = 25});
    sails(L"Row offset", {.interTileOffset = 50});
    // The same offset of 50 as in the swatch before; the flag alone turns it from rows to columns.
    sails(L"Column offset", {.interTileOffset = 50, .flags = HBX_TILING::kColumnOffset});
    sails(L"Mirrored", {.flags = HBX_TILING::kMirrorHorizontal | HBX_TILING::kMirrorVertical});
    sails(L"Turned by 30°", {}, 30);
    sails(L"Skewed by 30°", {}, 0, 30);
    sunset(L"Unadjusted", {});
    // An adjustment is a pair of a switch and an amount, so {true, 60} turns it on at 60. Those
    // not named keep their defaults, and the unadjusted swatch before this gives the picture to
    // compare with.
    sunset(L"Linear blending", {.linearBlending = {true, 60}});
    sunset(L"Radial blending", {.radialBlending = {true, 50}});
    sunset(L"Edges matched", {.edgeMatch = {true, 100}});
    sunset(L"Brighter", {.brightness = {true, 25}});
    sunset(L"More contrast", {.contrastLighting = {true, 80}});
    sunset(L"Less colour", {.contrastColor = {true, -80}});
}

void ShowProceduralFills(Sheet& sheet) {
    const auto& context = ColorSystem::ColorContext::GetActiveColorContext();
    sheet.Heading(L"Textures, hatches and PostScript fills");
    // Declared outside the loop because the tiled swatch after it uses the texture that the
    // enumeration left there.
    HBX_FILL texture{.type = HbxFillType::Texture};
    // The fetch is also the loop's condition: it fills in the info and tiling for index i and ends
    // the loop when there is no such texture.
    for (int i = 0; TXRSVR_IndexedTxrGet(&texture.texture.info, &texture.texture.vector.tiling, i); ++i) {
        NvxStringT label;
        IGLB_UILanguage::GetInst().TranslateName(NvxUtl::FieldText(texture.texture.info.texture), &label);
        Show(sheet, label, TexturePreviewFromFillIndex(i, {}));
    }
    ShowTiled(sheet, L"Tiled texture", texture);

    HBX_FILL hatch{.type = HbxFillType::Hatch};
    // One structure is refilled for each hatch, so its name and its preview must be taken before
    // the next fetch.
    for (int i = 0; FOMGetHatchLibMgr(true)->GetHatch(i, nullptr, &hatch); ++i) {
        Show(sheet, hatch.hatch.name, HatchFillPreviewImage(std::make_shared<WFillHandle>(hatch), context));
    }

    UFNName name;
    // The id is raised before it is looked up, so the first procedure asked for is one above the
    // initial value, and the first id without a name ends the loop.
    for (HBX_FILL fill{.type = HbxFillType::PostScript}; UFNGetStringFromID(++fill.postScript.procedure, name);) {
        UFNParameterNames parameterNames;
        // The fill is shared by all turns of the loop, so parameters and their count are fetched
        // anew for the current procedure; otherwise it would be drawn with those of the one
        // before.
        fill.postScript.parameterCount =
            UFNGetParms(fill.postScript.procedure, fill.postScript.parameters, parameterNames);
        Show(sheet, name.data(), PostScriptFillPreviewImage(std::make_shared<WFillHandle>(fill), 1.1, context));
    }
}

void ShowTransparencies(Sheet& sheet) {
    const auto show = [&](const NvxStringT& label, const HBX_FILL& fill) {
        Show(sheet, label, FillTransparencyPreviewFromStyle(StyleOf(fill), nullptr, 0, 1));
    };
    HBX_FILL texture{.type = HbxFillType::Texture};
    // A texture fill names no texture until it is given one; the default is enough to show how a
    // texture acts as transparency.
    TXRSVR_SetDefaultHBXTexture(&texture.texture);

    sheet.Heading(L"Transparencies");
    Show(sheet, L"Preset, 25 %", UniformTransparencyPresetImage(0.25));
    Show(sheet, L"Preset, 75 %", UniformTransparencyPresetImage(0.75));
    show(L"Linear", {.type = HbxFillType::Fountain});
    show(L"Radial", {.type = HbxFillType::Fountain, .fountain = {.type = ClrFountainFillType::Radial}});
    Show(sheet, L"Two-colour",
         FillTransparencyPreviewFromStyleTransformed(StyleOf(TwoColorPattern(1)), nullptr, 0, 1, kTilesAcross));
    show(L"Full-colour", FullColorPattern(0));
    show(L"Bitmap", BitmapPattern(2));
    show(L"Texture", texture);
}

}  // namespace

void PreviewFills(const std::filesystem::path& output) {
    Sheet sheet;
    ShowFountains(sheet);
    ShowPatterns(sheet);
    ShowTilings(sheet);
    ShowProceduralFills(sheet);
    ShowTransparencies(sheet);
    sheet.Save(output / "fills.png", "the preview of every type of fill and of transparency");
}

}  // namespace Tour
