#pragma once

#include <NvxHost/drawing/DeviceContext.h>

namespace fomui {

inline void DetatchHDC_From_OQIDC(__OQIDC* record) {
    if (record) OqiDetachHDC(record);
}

/// A record over a window-system device context, detached with its last share. Null gives one that draws nothing.
inline OQICDC AttachDC(HDC dc) { return {dc ? OqiAttachHDC(dc) : OqiCreateEmptyOQIDC(), DetatchHDC_From_OQIDC}; }

}  // namespace fomui
