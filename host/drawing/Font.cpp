#include "drawing/Font.h"

#include <include/core/SkFontMgr.h>
#include <include/core/SkTypeface.h>
#include <include/ports/SkFontMgr_directory.h>

SkFont NvxHost::InterfaceFont(float size) {
    static const sk_sp<SkTypeface> typeface =
        SkFontMgr_New_Custom_Directory("/usr/share/fonts/truetype/dejavu")->legacyMakeTypeface("DejaVu Sans", {});
    SkFont font(typeface, size);
    font.setSubpixel(true);
    return font;
}
