/*
 * Gives a device context a raster surface of its own, draws on it through the Skia canvas and
 * reads the results straight from its memory. Copies of a picture share that context, and so the
 * pixels, which is also why the drawing methods can be const.
 */
#include <NvxHarness/Picture.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPixmap.h>
#include <include/core/SkStream.h>
#include <include/core/SkSurface.h>
#include <include/encode/SkPngEncoder.h>

#include <cstring>

#include "core/Files.h"
#include "drawing/Font.h"

namespace NvxHarness {
namespace {

// The result points into the surface's memory without copying, so it is valid only while the
// picture keeps that surface.
SkPixmap PixelsOf(const Picture& picture) {
    SkPixmap pixels;
    picture.Dc()->surface->peekPixels(&pixels);
    return pixels;
}

}  // namespace

Picture::Picture(int width, int height, std::uint32_t dpi, std::uint32_t background)
    : dc_(std::make_shared<__OQIDC>()) {
    dc_->surface = Nvx2D::MakeSurface(width, height);
    dc_->metrics = {dpi, dpi};
    dc_->getSkCanvas()->clear(background);
}

// Asks the surface, since MakeSurface raises sizes below 1 to 1.
CRect Picture::Bounds() const { return {0, 0, dc_->surface->width(), dc_->surface->height()}; }

void Picture::Draw(const Framework::IImage* image, const CRect& rect) const {
    if (image) image->Draw(dc_, {.rect = rect, .metrics = &dc_->metrics});
}

void Picture::Draw(const Picture& other, POINT topLeft) const {
    other.dc_->surface->draw(dc_->getSkCanvas(), topLeft.x, topLeft.y);
}

int Picture::Write(std::wstring_view text, POINT at, int size) const {
    // WriteText expects the baseline, so the origin moves down by the text size: a line at y 10 of
    // size 12 is written at 22.
    NvxHost::WriteText(*dc_->getSkCanvas(), text, size, {at.x, at.y + size}, SK_ColorBLACK);
    return TextWidth(text, size);
}

int Picture::TextWidth(std::wstring_view text, int size) { return NvxHost::TextWidth(text, size); }

std::uint32_t Picture::Pixel(int x, int y) const {
    // PtInRect leaves out the right and bottom edges, which keeps getColor inside the pixels.
    return PtInRect(Bounds(), {x, y}) ? PixelsOf(*this).getColor(x, y) : 0;
}

int Picture::CountPixels(std::uint32_t color) const {
    const SkPixmap pixels = PixelsOf(*this);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) count += pixels.getColor(x, y) == color;
    }
    return count;
}

bool Picture::operator==(const Picture& other) const {
    const SkPixmap own = PixelsOf(*this);
    // The bounds must be compared first, because memcmp reads as many bytes from the other picture
    // as this one has.
    return Bounds() == other.Bounds() && std::memcmp(own.addr(), PixelsOf(other).addr(), own.computeByteSize()) == 0;
}

bool Picture::SavePng(const std::filesystem::path& path) const {
    SkDynamicMemoryWStream stream;
    // Encodes in memory first, so a failure here leaves an existing file untouched.
    if (!SkPngEncoder::Encode(&stream, PixelsOf(*this), {})) return false;
    std::string bytes(stream.bytesWritten(), '\0');
    stream.copyTo(bytes.data());
    return NvxHost::ReplaceWholeFile(path, bytes);
}

}  // namespace NvxHarness
