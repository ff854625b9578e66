#pragma once

#include <Nvx/Export.h>
#include <Nvx/String.h>

#include <string_view>
#include <vector>

namespace NvxHarness {

/// Adds `names` at the end of the library's list of textures, as TXR_LibWriteTxrNameIndex would one by one, but writes
/// the profile once. For setting up libraries of many textures.
NVX_API void AppendTextureNames(std::wstring_view library, const std::vector<NvxStringT>& names);

}  // namespace NvxHarness
