#pragma once

#include <NvxHost/raster/FillMode.h>

#include <functional>

namespace NvxHarness {

/// The handler sees the fill mode of every fountain that is rendered under one, for one run of the host.
NVX_API void OnFillModeUsed(std::function<void(const _RFILLMODE&)> handler);

}  // namespace NvxHarness
