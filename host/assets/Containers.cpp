#include <NvxHost/assets/Containers.h>

#include <NvxHost/files/SystemIO.h>

#include <zip.h>

#include <fstream>

#include "assets/Zip.h"
#include "core/Files.h"
#include "model/FillContainer.h"

ZipContainer::ZipContainer(zip* archive) : archive_(archive, zip_discard), thumbnailEntry_(NvxHost::kThumbnailEntry) {}

bool ZipContainer::IsZipContainer(const NvxStringT& path) {
    constexpr std::string_view kMark = "PK\3\4";
    std::string start(kMark.size(), '\0');
    return SystemIO::File::Exists(path) &&
           std::ifstream(SystemIO::ToNative(path), std::ios::binary).read(start.data(), kMark.size()) && start == kMark;
}

std::optional<ZipContainer> ZipContainer::Open(const NvxStringT& path) {
    const std::filesystem::path file = SystemIO::ToNative(path);
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kMaxSize || error) return std::nullopt;
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    return archive ? std::optional(ZipContainer(archive)) : std::nullopt;
}

std::vector<NvxStringT> ZipContainer::AddToDerivedFromList(std::vector<NvxStringT> list, const NvxStringT& identifier) {
    if (!identifier.IsEmpty() && std::ranges::find(list, identifier) == list.end()) list.push_back(identifier);
    return list;
}

bool ZipContainer::Has(const char* entry) const { return zip_name_locate(archive_.get(), entry, 0) >= 0; }

std::optional<std::string> ZipContainer::GetThumbnail() const {
    return NvxHost::HoldsUnsoundFill(*this) ? std::nullopt : Read(thumbnailEntry_);
}

std::optional<std::string> ZipContainer::Read(const char* entry, std::uint64_t limit) const {
    zip_stat_t status;
    if (zip_stat(archive_.get(), entry, 0, &status) != 0 || status.size > limit) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive_.get(), entry, 0), zip_fclose);
    if (!file) return std::nullopt;

    // Reading past the end has the checksum verified, and shows an entry that is longer than it claims.
    std::string bytes(status.size, '\0');
    char beyond = 0;
    const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
    return whole && zip_fread(file.get(), &beyond, 1) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<ZipContainer> QlmContainer::Open(const NvxStringT& path) {
    std::optional<ZipContainer> container = ZipContainer::Open(path);
    if (!container || !container->Has("document.xml")) return std::nullopt;
    container->thumbnailEntry_ = "previews/page1.png";
    return container;
}

namespace NvxHost {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source InMemory(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// libzip takes a share of a source over, but only from a call that succeeds.
bool Pack(zip_source_t& target, const ZipEntries& entries) {
    std::unique_ptr<zip, decltype(&zip_discard)> archive(zip_open_from_source(&target, ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
    if (!archive) return false;
    zip_source_keep(&target);

    for (const auto& [name, bytes] : entries) {
        const Source source = InMemory(bytes);
        if (!source || bytes.size() > ZipContainer::kMaxSize) return false;
        if (zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) < 0) return false;
        zip_source_keep(source.get());
    }
    return zip_close(archive.get()) == 0 && archive.release() != nullptr;
}

}  // namespace

bool WriteZip(const std::filesystem::path& path, const ZipEntries& entries) {
    const Source packed = InMemory({});
    zip_stat_t status;
    if (!packed || !Pack(*packed, entries) || zip_source_stat(packed.get(), &status) != 0) return false;
    if (status.size > ZipContainer::kMaxSize || zip_source_open(packed.get()) != 0) return false;

    std::string bytes(status.size, '\0');
    const bool whole = zip_source_read(packed.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(packed.get());
    return whole && ReplaceWholeFile(path, bytes);
}

}  // namespace NvxHost
