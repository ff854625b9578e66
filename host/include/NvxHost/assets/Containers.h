#pragma once

#include <Nvx/String.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

struct FillContainerSchema {
    static constexpr std::wstring_view fileExtension = L".fill";
};

/// A zip file, open for reading. Its entries are read by name into memory and never unpacked into files.
class NVX_API ZipContainer {
public:
    /// Neither a container nor any entry of it may be larger.
    static constexpr std::uint64_t kMaxSize = 64 << 20;

    /// Goes by the first bytes of the file.
    static bool IsZipContainer(const NvxStringT& path);
    /// Nothing for a file that is not a sound zip file.
    static std::optional<ZipContainer> Open(const NvxStringT& path);
    /// The list with `identifier` at its end, unless that is empty or in it already.
    static std::vector<NvxStringT> AddToDerivedFromList(std::vector<NvxStringT> list, const NvxStringT& identifier);

    bool Has(const char* entry) const;
    /// Nothing for an entry that is missing, damaged or larger than `limit`.
    std::optional<std::string> Read(const char* entry, std::uint64_t limit = kMaxSize) const;
    /// A PNG file; nothing when the container has none, or holds a fill that could not be loaded.
    std::optional<std::string> GetThumbnail() const;

private:
    friend struct QlmContainer;

    explicit ZipContainer(zip* archive);

    std::shared_ptr<zip> archive_;
    const char* thumbnailEntry_;
};

/// The container of a drawing: a zip file with a "document.xml". Its thumbnail is "previews/page1.png".
struct NVX_API QlmContainer {
    static bool IsQlmContainer(const NvxStringT& path) { return Open(path).has_value(); }
    static std::optional<ZipContainer> Open(const NvxStringT& path);
};
