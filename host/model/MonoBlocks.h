#pragma once

#include <Nvx/Geometry.h>
#include <NvxHost/memory/MovableMemory.h>

#include <functional>

namespace NvxHost {

/// The block of a two-colour bitmap with that many cells; empty when there is no memory for it.
NvxUtl::OwnedBlock MakeMonoBlock(CSize cells, const std::function<bool(int x, int y)>& isForeground);
/// Whether the block is a two-colour bitmap with all its rows.
bool IsSoundMonoBlock(HMEM block);

}  // namespace NvxHost
