#pragma once

#include <NvxHost/model/FountainFill.h>
#include <NvxHost/raster/FillMode.h>

namespace fomui {

/// Describes the fountain in the terms of the raster engine. Stops beyond the mode's tables are left out.
void FFLSetFountainFillMode(const HBX_FOUNTAINFILL& fountain, _RFILLMODE& mode);

}  // namespace fomui
