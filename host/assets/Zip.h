#pragma once

#include <Nvx/Export.h>

#include <filesystem>
#include <map>
#include <string>

namespace NvxHost {

inline constexpr const char* kThumbnailEntry = "thumbnail.png";

using ZipEntries = std::map<std::string, std::string>;

/// Replaces the file whole. It fails when a ZipContainer could not read the result.
NVX_API bool WriteZip(const std::filesystem::path& path, const ZipEntries& entries);

}  // namespace NvxHost
