#pragma once

#include <NvxHost/core/Guid.h>
#include <NvxHost/core/Text.h>

#include <filesystem>

namespace Sample {

/// A new folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(path_); }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  NvxUtils::String::ToUtf8(L"nvxfomui-" + NvxUtils::Guid::Generate().ToString());
};

}  // namespace Sample
