#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace NvxHost {

/// The bytes of a regular file; nothing when it cannot be read or is larger than `limit`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit = 64 << 20);

/// Writes beside the file and then renames, so that a failure leaves the old content.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace NvxHost
