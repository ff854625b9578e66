/*
 * Keeps the service's numbered lists of texture libraries and of their textures free of gaps,
 * along with the last used name that belongs to each list. NameList holds the shared steps and is
 * bound either to the folder of libraries or to one library, so both kinds are read and shortened
 * by the same code. Storing a texture writes its name into the library's list, then its style and
 * parameters under that name, and removing it undoes both. Nothing is cached: a list is read anew
 * from the service whenever it is needed.
 */
#include "TextureLibraries.h"

#include <fmt/xchar.h>

#include <functional>
#include <vector>

#include "dialogs/TextureParameters.h"

using NvxUtl::FieldText;

namespace fomui {
namespace {

/// One of the service's lists without gaps, and the place that keeps its last used name.
struct NameList {
    std::function<int(unsigned, HBX_TXRINFO::Name&)> read;
    std::function<int(unsigned, std::wstring_view)> write;
    std::function<int(unsigned)> erase;
    NvxStringT section;
    NvxStringT profile;

    static NameList OfFolder() {
        return {TXR_FolderReadLibNameIndex, TXR_FolderWriteLibNameIndex, TXR_FolderDirDeleteLibEntry, L"Header",
                GetUtilForTexture()->folderProfile};
    }
    static NameList OfLibrary(const NvxStringT& library) {
        // bind_front stores its own copy of the library name, so the list stays usable after the
        // argument is gone.
        return {std::bind_front(TXR_LibReadTxrNameIndex, library), std::bind_front(TXR_LibWriteTxrNameIndex, library),
                std::bind_front(TXR_LibDeleteTxrIndexEntry, library), library, GetUtilForTexture()->textureProfile};
    }

    std::vector<NvxStringT> ReadAll() const {
        std::vector<NvxStringT> names;
        // Reading stops at the first index without a name, so a gap would hide whatever comes
        // after it.
        for (HBX_TXRINFO::Name name{}; read(names.size(), name);) names.push_back(FieldText(name));
        return names;
    }

    NvxStringT LastUsed() const {
        HBX_TXRINFO::Name name{};
        TXR_ReadLastUsedName(section, name, profile);
        return FieldText(name);
    }

    /// Closes the gap, and hands the role of the last used name on to the following name or else the one before.
    std::optional<Removal> Remove(const NvxStringT& name) const {
        std::vector<NvxStringT> names = ReadAll();
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) return std::nullopt;
        const std::size_t place = found - names.begin();
        names.erase(found);
        // Removing B from A, B, C, D gives place 1, so C is written at 1 and D at 2. Index 3 still
        // holds the old D, and the erase below takes it away.
        for (std::size_t i = place; i < names.size(); ++i) write(i, names[i]);
        erase(names.size());

        Removal removal;
        // The following name has moved into the freed place. If the last of four names went, place
        // 3 is capped to 2, the name before it.
        if (!names.empty()) removal.neighbour = std::min(place, names.size() - 1);
        if (LastUsed().Compare(name, NvxPlatform::kIgnoreCase) == 0) {
            TXR_WriteLastUsedName(section, removal.neighbour ? names[*removal.neighbour] : NvxStringT(), profile);
        }
        return removal;
    }
};

void EraseSection(const NvxStringT& section) {
    TXR_WritePrivateProfileString(section, nullptr, nullptr, GetUtilForTexture()->textureProfile);
}

std::wstring ParameterEntry(const HBX_TXRPARM& value, const TextureAttribute& attribute) {
    std::wstring entry;
    for (std::size_t c = 0; c < ComponentCount(attribute); ++c) entry += fmt::format(L" {},", value[c]);
    return entry + fmt::format(L" {}", attribute.randomizable);
}

}  // namespace

bool CreateTextureLibrary(const HBX_TXRINFO& info) {
    const NvxStringT library = FieldText(info.library);
    if (HBX_TXRINFO::Name found{}; TXR_FolderDirLibNameExists(library, found)) return false;
    // Indexes start at zero, so the count of libraries is the first free one.
    TXR_FolderWriteLibNameIndex(TXR_FolderGetNumLibs(), library);
    TXR_WriteLastUsedName(library, FieldText(info.texture), GetUtilForTexture()->textureProfile);
    return true;
}

void StoreTexture(const HBX_TXRINFO& info, TEXTURE_ATTRIBUTES attributes) {
    const NvxStringT library = FieldText(info.library);
    const NvxStringT name = FieldText(info.texture);
    const std::vector<NvxStringT> names = NameList::OfLibrary(library).ReadAll();
    const auto place = std::ranges::find(names, name);
    // Old entries go first, so that parameters of the former texture do not linger under the new
    // one. For a name not yet listed, place is the end of the list, and the write below appends.
    if (place != names.end()) EraseSection(TXR_MakePathLibTxr(library, name));
    TXR_LibWriteTxrNameIndex(library, place - names.begin(), name);
    TXR_TxrWriteStyleName(library, name, FieldText(info.style));

    // A fill whose texture is in no library has no attributes, and its values would be lost. The style now gives them.
    if (std::ranges::none_of(attributes, &TextureAttribute::used)) {
        // The lookup works on a copy, so the values in info that are about to be written stay as
        // they were.
        HBX_TXRINFO stored = info;
        TXR_LibGetTextureByName(&stored, &attributes, 0);
    }
    for (std::size_t k = 0; k < ParameterCount(info); ++k) {
        TXR_TxrWriteParmEntry(library, name, k, ParameterEntry(info.parameters[k], attributes[k]));
    }
}

std::optional<Removal> RemoveTexture(const NvxStringT& library, const NvxStringT& name) {
    const auto removal = NameList::OfLibrary(library).Remove(name);
    if (removal) EraseSection(TXR_MakePathLibTxr(library, name));
    return removal;
}

NvxStringT LastUsedTexture(const NvxStringT& library) { return NameList::OfLibrary(library).LastUsed(); }

unsigned ListedPlace(HBX_TXRINFO& info, unsigned place) {
    const std::vector<NvxStringT> names = NameList::OfLibrary(FieldText(info.library)).ReadAll();
    const NvxStringT name = FieldText(info.texture);
    // The given place is tried first, so with a name listed twice the one that was meant is kept.
    if (place < names.size() && names[place] == name) return place;
    // A library may hold names that differ only in case, so one that matches exactly comes first.
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        found = std::ranges::find_if(
            names, [&](const NvxStringT& each) { return each.Compare(name, NvxPlatform::kIgnoreCase) == 0; });
    }
    if (found == names.end() && place < names.size()) found = names.begin() + place;
    if (found == names.end()) return place;
    NvxUtl::StringCopy(info.texture, *found);
    return found - names.begin();
}

std::optional<NvxStringT> RemoveTextureLibrary(const NvxStringT& library) {
    EraseSection(library);
    const NameList folder = NameList::OfFolder();
    if (folder.ReadAll().empty()) return NvxStringT();
    const auto removal = folder.Remove(library);
    if (!removal) return std::nullopt;
    // Remove has already passed the role on where needed, so this may be a library that was the
    // last used one all along rather than the neighbour.
    return removal->neighbour ? folder.LastUsed() : NvxStringT();
}

}  // namespace fomui
