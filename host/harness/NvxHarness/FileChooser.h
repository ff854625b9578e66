#pragma once

#include <NvxHost/files/FileDialog.h>

#include <filesystem>
#include <functional>

namespace NvxHarness {

/// The handler answers the files that the person chooses, or none to cancel.
NVX_API void OnFileChooser(std::function<std::vector<std::filesystem::path>(const NvxFileDlgParams&)> handler);

}  // namespace NvxHarness
