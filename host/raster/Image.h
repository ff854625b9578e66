#pragma once

#include <NvxHost/raster/Rip.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkColorFilter.h>
#include <include/core/SkImage.h>
#include <include/core/SkPixmap.h>
#include <include/core/SkSurface.h>

inline constexpr std::int32_t kInchesPerKilometre = 39370;

struct _RIMAGE {
    QlmRip::ImageType type;
    sk_sp<SkSurface> surface;
    sk_sp<SkImage> alpha;
    /// Dots per kilometre.
    std::int32_t resolution = 96 * kInchesPerKilometre;

    SkCanvas& Canvas() { return *surface->getCanvas(); }
    SkRect Bounds() const { return SkRect::MakeIWH(surface->width(), surface->height()); }
    /// Snapshots see what is written here, so only a new image may be written this way.
    SkPixmap Pixels() const {
        SkPixmap pixels;
        surface->peekPixels(&pixels);
        return pixels;
    }
};

struct UDIIMG {
    QlmRip::Image base;
    /// The picture of a pattern, which only the end of the host destroys.
    bool shared = false;
};

namespace NvxHost {

/// An image whose bytes are all zero; empty for a size that no image can have.
QlmRip::Image NewImage(QlmRip::ImageType type, int width, int height);

/// What shows colours as the context does; null for one that leaves them alone.
sk_sp<SkColorFilter> FilterFor(const ColorSystem::ColorContext& context);

/// Stretches the image, through its alpha, over `rect`.
void DrawImage(SkCanvas& canvas, const _RIMAGE& image, const SkRect& rect, sk_sp<SkColorFilter> filter = nullptr);

/// While it lives, what is drawn on the canvas appears in the colours of the context. It restores the canvas.
class DrawingInContext {
public:
    DrawingInContext(SkCanvas& canvas, const ColorSystem::ColorContext& context);

private:
    SkAutoCanvasRestore restore_;
};

}  // namespace NvxHost
