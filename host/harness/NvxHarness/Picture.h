#pragma once

#include <NvxHost/drawing/DeviceContext.h>
#include <NvxHost/images/Image.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace NvxHarness {

/// Pixels to draw on and to look at. Colours are 0xAARRGGBB.
class NVX_API Picture {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;

    Picture(int width, int height, std::uint32_t dpi = 96, std::uint32_t background = kWhite);

    CRect Bounds() const;
    const OQICDC& Dc() const { return dc_; }
    HDC Hdc() const { return dc_.get(); }

    /// Has the image draw itself, as a control does; a null image draws nothing.
    void Draw(const Framework::IImage* image, const CRect& rect) const;
    void Draw(const Framework::IImage* image) const { Draw(image, Bounds()); }
    void Draw(const Picture& other, POINT topLeft) const;
    /// Writes a line of text whose top left corner is `at`, and answers its width.
    int Write(std::wstring_view text, POINT at, int size = 12) const;
    static int TextWidth(std::wstring_view text, int size = 12);

    /// 0 outside the picture.
    std::uint32_t Pixel(int x, int y) const;
    int CountPixels(std::uint32_t color) const;
    bool operator==(const Picture& other) const;

    bool SavePng(const std::filesystem::path& path) const;

private:
    OQICDC dc_;
};

}  // namespace NvxHarness
