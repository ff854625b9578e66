#pragma once

#include <Nvx/Export.h>

#include <cstddef>

namespace NvxHarness {

/// How many movable blocks exist, and how many of them are locked.
NVX_API std::size_t LiveBlocks();
NVX_API std::size_t LockedBlocks();

}  // namespace NvxHarness
