#pragma once

#include <NvxHost/drawing/DeviceContext.h>

#include <string_view>

namespace Framework {

/// Draws the icon "guid://..." so that it fills `rect`. An unknown name draws nothing.
NVX_API void DrawIcon(std::wstring_view name, const OQICDC& dc, const CRect& rect);

}  // namespace Framework
