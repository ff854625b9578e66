/*
 * Builds fills, draws their previews and recognises the results for the preview tests. A fill
 * reaches a preview either in a handle, with the active colour context, or as a style made by
 * `StyleOf`. Both ways end in the `Draw` that takes an image, which paints on a fresh picture in
 * kUntouched, so that a preview that draws nothing can be told from one that draws white.
 */
#pragma once

#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/model/Patterns.h>

#include "HostTest.h"
#include "model/Pictures.h"

inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kGreen = 0xFF00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;
inline constexpr std::uint32_t kYellow = 0xFFFFFF00;
/// What a picture shows where nothing has been drawn.
inline constexpr std::uint32_t kUntouched = 0xFF123456;

// `level` must not exceed 255, or it would carry into the next channel. For 76, or 0x4C, the
// product is 0x4C4C4C and the result 0xFF4C4C4C.
constexpr std::uint32_t Gray(unsigned level) { return kBlack | level * 0x010101; }

inline CLR_COLORSPEC Color(std::uint32_t argb) { return CLR_COLORSPEC::MakeRGB(argb >> 16, argb >> 8, argb); }

class PreviewTest : public HostTest {
protected:
    static constexpr int kSide = 120;

    static const ColorSystem::ColorContext& Context() { return ColorSystem::ColorContext::GetActiveColorContext(); }
    static std::shared_ptr<WFillHandle> Handle(const HBX_FILL& fill) { return std::make_shared<WFillHandle>(fill); }
    static HBX_FILL Uniform(std::uint32_t color) { return {.type = HbxFillType::Uniform, .color = Color(color)}; }

    static Styles::Style StyleOf(const HBX_FILL& fill) {
        Styles::Style style(FillStyleCategoryName);
        NvxFOM::ApplyFillPropertiesToStyle(style, WFillHandle(fill), {}, nullptr);
        return style;
    }

    /// A full-colour pattern whose tile is red and green above, blue and yellow below.
    static HBX_FILL Quadrants(HBX_TILING tiling = {}) {
        // Each corner is 500 units wide and high, so the four fill a tile of 1000 x 1000. Here y
        // grows upwards: red starts at y = 500 and appears above blue, which starts at 0.
        const auto quadrant = [](std::uint32_t color, int x, int y) {
            return NvxHost::VectorArt::Shape{color, {{x, y}, {x + 500, y}, {x + 500, y + 500}, {x, y + 500}}};
        };
        const unsigned art = NvxHost::InternArt(
            {{quadrant(kRed, 0, 500), quadrant(kGreen, 500, 500), quadrant(kBlue, 0, 0), quadrant(kYellow, 500, 0)}});
        return {.type = HbxFillType::FullColor, .vector = {.tiling = tiling, .tmpImageId = art}};
    }

    static Picture Draw(const Framework::IImage& image, int width = kSide, int height = kSide) {
        Picture picture(width, height, 96, kUntouched);
        picture.Draw(&image);
        return picture;
    }
    static Picture Draw(const HBX_FILL& fill) { return Draw(FillPreviews::FillPreviewCommon(Handle(fill), Context())); }
    static Picture DrawTiled(const HBX_FILL& fill, std::size_t tilesAcross) {
        return Draw(FillPreviews::FillPreviewFromStyleTransformed(StyleOf(fill), nullptr, tilesAcross));
    }

    static bool IsXSample(const Picture& picture) {
        // Valid for pictures of kSide x kSide. The side is even, so the two diagonals share no
        // pixel and make 2 * 120 = 240 black ones, with white everywhere else. The points (10, 10)
        // and (10, 109) lie on one diagonal each, which tells the X from other shapes with as many
        // black pixels.
        const int black = picture.CountPixels(kBlack);
        return black == 2 * kSide && black + picture.CountPixels(kWhite) == kSide * kSide &&
               picture.Pixel(10, 10) == kBlack && picture.Pixel(10, kSide - 11) == kBlack;
    }
    static bool IsUntouched(const Picture& picture) {
        return picture.CountPixels(kUntouched) == picture.Bounds().Width() * picture.Bounds().Height();
    }
};
