#pragma once

#include <Nvx/String.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace NvxHost {

/// An INI file, rewritten whole at each change. Sections, keys and values may be any text: they are escaped, so that
/// none can spill into another. A damaged file loses its damaged lines only. Without a path it lives in memory.
class Profile {
public:
    explicit Profile(std::filesystem::path path = {});
    Profile(Profile&&) noexcept;
    Profile& operator=(Profile&&) noexcept;
    ~Profile();

    bool IsEmpty() const;
    /// In the order of the file.
    std::vector<NvxStringT> ReadSectionNames() const;
    std::optional<NvxStringT> Read(std::wstring_view section, std::wstring_view key) const;
    /// The values whose keys are numbers, in the order of those.
    std::vector<NvxStringT> ReadList(std::wstring_view section) const;
    std::size_t CountList(std::wstring_view section) const;

    /// These change the copy in memory; Save puts it on disk.
    void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    /// Replaces the numbered values by these, numbered from 0.
    void SetList(std::wstring_view section, const std::vector<NvxStringT>& values);
    void Erase(std::wstring_view section, std::wstring_view key);
    void EraseSection(std::wstring_view section);
    bool Save() const;

private:
    struct Content;

    std::filesystem::path path_;
    std::unique_ptr<Content> content_;
};

}  // namespace NvxHost
