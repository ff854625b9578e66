#pragma once

#include <Nvx/Geometry.h>

#include <include/core/SkCanvas.h>

#include <string_view>

namespace NvxHost {

// Text in the user-interface font, `size` pixels high.

int TextWidth(std::wstring_view text, int size);
/// `origin` is the left end of the baseline.
void WriteText(SkCanvas& canvas, std::wstring_view text, int size, POINT origin, SkColor color);

}  // namespace NvxHost
