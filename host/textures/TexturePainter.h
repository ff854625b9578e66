#pragma once

#include <NvxHost/model/FillRecords.h>

#include <include/core/SkShader.h>

namespace NvxHost {

/// One tile of a texture over the unit square; null when the description's style is unknown.
sk_sp<SkShader> MakeTextureShader(const HBX_TXRINFO& info);

}  // namespace NvxHost
