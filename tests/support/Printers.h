/*
 * Writes strings, points, rectangles and colours as readable text in the messages of failed
 * expectations. GoogleTest finds `PrintTo` through the namespace of the argument's type, which is
 * why the overload for strings stands in `NvxPlatform` and not beside the others.
 */
#pragma once

#include <Nvx/Geometry.h>
#include <NvxHost/colour/Color.h>
#include <NvxHost/core/Text.h>

#include <ostream>

namespace NvxPlatform {

inline void PrintTo(const NvxStringT<wchar_t>& text, std::ostream* out) {
    *out << '"' << NvxUtils::String::ToUtf8(text) << '"';
}

}  // namespace NvxPlatform

inline void PrintTo(const POINT& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

inline void PrintTo(const CLR_COLORSPEC& color, std::ostream* out) {
    *out << "model " << static_cast<int>(color.model) << ':';
    for (const int component : color.components) *out << ' ' << component;
}
