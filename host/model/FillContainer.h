#pragma once

#include <NvxHost/assets/Containers.h>

#include "model/FillXml.h"

namespace NvxHost {

/// Whether it has parts of a fill file that LoadFill would refuse. The host keeps nothing of them.
bool HoldsUnsoundFill(const ZipContainer& container);

/// Nothing for a file that has none.
std::optional<FillLabel> ReadFillLabel(const NvxStringT& path);

/// Copies a fill file, giving the copy that name in the language of the user interface.
bool CopyFillFileAs(const NvxStringT& from, const NvxStringT& to, const NvxStringT& name);

}  // namespace NvxHost
