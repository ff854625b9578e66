#pragma once

#include <Nvx/Handles.h>
#include <NvxHost/colour/Color.h>
#include <NvxHost/drawing/DeviceContext.h>
#include <NvxHost/model/FountainFill.h>
#include <NvxHost/raster/FillMode.h>

#include <memory>

// The raster engine. What it makes comes in an owner, which is empty when the making failed.

/// How the engine draws.
struct _RS {
    /// A fill mode that describes a fountain then decides into how many bands fountains are cut.
    static constexpr std::uint32_t kUseFillMode = 1;

    ColorSystem::ColorContext context;
    /// That of lines.
    CLR_COLORSPEC color = CLR_COLORSPEC::MakeRGB(0, 0, 0);
    const _RFILLMODE* fillMode = nullptr;
    std::uint32_t flags = 0;
};

/// How images reach a device context.
struct _RDISPLAY {
    ColorSystem::ColorContext context;
};

NVX_API void RIPDestroyImage(_RIMAGE* image);
NVX_API void RIPDestroyRS(_RS* state);
NVX_API void RIPShutdownDisplay(_RDISPLAY* display);

namespace QlmRip {

struct Destroy {
    void operator()(_RIMAGE* image) const { RIPDestroyImage(image); }
    void operator()(_RS* state) const { RIPDestroyRS(state); }
    void operator()(_RDISPLAY* display) const { RIPShutdownDisplay(display); }
};

using Image = std::unique_ptr<_RIMAGE, Destroy>;
using State = std::unique_ptr<_RS, Destroy>;
using Display = std::unique_ptr<_RDISPLAY, Destroy>;

enum class ImageType { RGB = 1, RGBA = 2, Gray = 99 };

/// No image has more pixels.
inline constexpr std::int64_t kMaxPixels = 1 << 24;

/// The transparency checkerboard has squares of this side, and starts with a light one at the top left.
inline constexpr int kCheckerSide = 8;
inline constexpr std::uint32_t kCheckerLight = 0xFFFFFFFF;
inline constexpr std::uint32_t kCheckerDark = 0xFFC0C0C0;

}  // namespace QlmRip

NVX_API QlmRip::State RIPCreateRS(
    const ColorSystem::ColorContext& context = ColorSystem::ColorContext::GetActiveColorContext());

/// An image of one colour. It fails for a size that is empty or too large.
NVX_API QlmRip::Image RIPCreateImageEx(QlmRip::ImageType type, int width, int height, const CLR_COLORSPEC& color);
/// The same in white.
NVX_API QlmRip::Image RIPCreateImageEx2(QlmRip::ImageType type, int width, int height);
NVX_API QlmRip::Image RIPCreateTransparencyCheckerboard(int width, int height);

NVX_API int RIPGetWidth(const _RIMAGE& image);
NVX_API int RIPGetHeight(const _RIMAGE& image);
/// Dots per kilometre: what the image's file said, else 96 dots per inch.
NVX_API std::int32_t RIPGetHRes(const _RIMAGE& image);

/// Makes the image as opaque as `alpha` is light, wherever it is drawn. The image keeps a copy; null detaches it.
NVX_API void RIPSetAlpha(_RIMAGE& image, const _RIMAGE* alpha);

NVX_API void RIPClearImage(_RIMAGE& image, const CLR_COLORSPEC& color);
NVX_API void RIPFillWithTransparencyCheckerboard(_RIMAGE& image);
/// One pixel wide. The origin is the image's bottom left corner.
NVX_API void RIPLine(const _RS& state, _RIMAGE& image, POINT from, POINT to);
/// Blends all of `source` over all of `destination`.
NVX_API void RIPStretchBlitInContext(const _RS& state, _RIMAGE& destination, const _RIMAGE& source);
/// Copies `source` to the top left corner of an image of any type. Answers 0 when it does not fit.
NVX_API int RIPConvertImageToImage(const _RS& state, _RIMAGE& destination, const _RIMAGE& source);

NVX_API QlmRip::Display RIPInitializeDisplay(const _RS& state);
/// Stretches the image over `rect`, in pixels, whichever way round its edges are given.
NVX_API void RIPDisplay(const _RDISPLAY& display, const OQICDC& dc, const _RIMAGE& image, const CRect& rect);
/// The same for a rectangle that includes its right and bottom edges. A null display shows the colours of `state`.
NVX_API void RIPDisplayImageRectEx(const _RDISPLAY* display, const OQICDC& dc, const _RIMAGE& image, const RECT& rect,
                                   const _RS& state);

namespace QlmGfx {

/// Paints the fountain over the whole image; without `useOpacity` its stops count as opaque. `state` may be null.
/// False for a fountain without stops, or with a geometry that is not finite.
NVX_API bool RenderFountainFill(const _RS* state, const HBX_FOUNTAINFILL& fountain, _RIMAGE& image, bool useOpacity);

}  // namespace QlmGfx
