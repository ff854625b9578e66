#pragma once

#include <NvxHost/model/Arrowheads.h>

#include "ResourceText.h"

namespace fomui {

/// The index of the arrowhead in the host's library, or of its like; negative when there is neither.
inline int FindInLibrary(HMEM arrowhead) {
    const int index = ARRGetArrowheadIndex(arrowhead);
    return index >= 0 ? index : ARRGetArrowheadIndexEx(arrowhead);
}

/// The library's own copy of the arrowhead; null when it has none.
inline HMEM LibraryEntryOf(HMEM arrowhead) {
    const int index = FindInLibrary(arrowhead);
    return index >= 0 ? ARRGetArrowheadHandle(index) : nullptr;
}

/// Each call uses up a number.
inline NvxStringT NewArrowheadName() {
    constexpr std::wstring_view kNumberedName = L"7bd101e4-4144-4212-8737-c7f7c27131d4";
    return FormatResource(kNumberedName, ARRGetNextArrowheadID());
}

/// The length and the width of the shape itself, without its control points.
inline CSize TightSize(const ArrowShape& shape) {
    const RECT box = QlmCrv::GetTightBBox(shape.points, shape.nodeTypes);
    return {box.Width(), NvxMath::Saturate(std::int64_t{box.top} - box.bottom)};
}

}  // namespace fomui
