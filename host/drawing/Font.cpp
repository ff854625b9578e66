/*
 * Measures and draws single runs of text, both with the same font setup, so that a measured width
 * matches what is drawn.
 */
#include "drawing/Font.h"

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkFont.h>
#include <include/core/SkFontMgr.h>
#include <include/core/SkTypeface.h>
#include <include/ports/SkFontMgr_directory.h>

namespace {

SkFont InterfaceFont(int size) {
    // The typeface is loaded on first use and kept for the life of the process; only the size
    // varies between calls.
    static const sk_sp<SkTypeface> typeface =
        SkFontMgr_New_Custom_Directory("/usr/share/fonts/truetype/dejavu")->legacyMakeTypeface("DejaVu Sans", {});
    SkFont font(typeface, static_cast<float>(size));
    font.setSubpixel(true);
    return font;
}

}  // namespace

int NvxHost::TextWidth(std::wstring_view text, int size) {
    // Skia takes the length in bytes, and wchar_t is 32 bits wide here, hence UTF-32.
    return NvxMath::Round(
        InterfaceFont(size).measureText(text.data(), text.size() * sizeof(wchar_t), SkTextEncoding::kUTF32));
}

void NvxHost::WriteText(SkCanvas& canvas, std::wstring_view text, int size, POINT origin, SkColor color) {
    const SkPoint at = SkiaUtility::CPointToSkPoint(origin);
    canvas.drawSimpleText(text.data(), text.size() * sizeof(wchar_t), SkTextEncoding::kUTF32, at.x(), at.y(),
                          InterfaceFont(size), SkiaUtility::MakePaint(color));
}
