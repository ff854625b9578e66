#pragma once

#include <NvxHost/raster/Rip.h>

namespace NvxHarness {

/// Makes the running host the photo editor, with that image open. An empty one ends that.
NVX_API void OpenPhoto(QlmRip::Image image);

}  // namespace NvxHarness
