#pragma once

#include <NvxHost/model/FillRecords.h>

namespace fomui {

/// Renders the 256 x 256 preview that a texture fill carries, validating `info` in place. Answers its new entry in the
/// temporary-file registry, or 0 when it could not be made.
unsigned RegisterTexturePreview(HBX_TXRINFO& info);

}  // namespace fomui
