#include "core/Files.h"

#include <NvxHost/core/Guid.h>
#include <NvxHost/core/Text.h>

#include <fstream>

#include "core/Probes.h"

namespace NvxHost {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || Fails("ReplaceWholeFile")) return false;
    const auto draft = path.parent_path() / (NvxUtils::String::ToUtf8(NvxUtils::Guid::Generate().ToString()) + ".tmp");
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace NvxHost
