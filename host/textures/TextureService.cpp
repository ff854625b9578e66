/*
 * Keeps texture libraries in two profiles, one listing the libraries and the other holding their
 * textures. The second has two sorts of section: a library's section lists texture names under
 * numbers from 0, and a definition section holds one texture's style and parameter entries. Both
 * profiles belong to one shared Libraries object, which fills and repairs them while it is being
 * built. Loading a texture goes from index to name, from name to definition, and from there to a
 * TextureStyle whose initial values the stored entries override. Changes are made in memory first
 * and then go through Libraries::Save.
 */
#include <NvxHost/textures/TextureService.h>

#include <NvxHarness/TextureLibrary.h>
#include <NvxHost/core/Text.h>
#include <NvxHost/resources/Resources.h>

#include <map>
#include <set>
#include <sstream>

#include "core/Probes.h"
#include "core/Profile.h"
#include "core/Services.h"
#include "textures/TextureStyles.h"

namespace {

using NvxHost::Profile;
using NvxHost::TextureStyle;
using NvxUtl::FieldText;
using NvxUtl::StringCopy;
using Name = HBX_TXRINFO::Name;
using Names = std::vector<NvxStringT>;

constexpr std::wstring_view kFolderSection = L"Libraries";
constexpr std::wstring_view kHeaderSection = L"Header";
constexpr std::wstring_view kLastUsedKey = L"LastUsed";
constexpr std::wstring_view kStyleKey = L"Style";
// Longer than any library's name, so that no definition shares its section with a library.
constexpr std::wstring_view kDefinitionPrefix = L"Definition of a stored texture: ";
constexpr std::wstring_view kSampleLibrary = L"library.samples";

// An empty library name stands for the default library. Code that uses a library's name as a
// section has to pass it through here first, or the empty name would become a section of its own.
std::wstring_view OrDefault(std::wstring_view library) { return library.empty() ? kDefaultTextureLibrary : library; }

// The number is the parameter's position in its style, so "Parameter2" of a "clouds" texture is
// its cover. Reordering a style's parameters would hand stored entries to the wrong ones.
std::wstring ParameterKey(std::size_t parameter) { return L"Parameter" + std::to_wstring(parameter); }

// The inverse of TXR_MakePathLibTxr: the library and the texture that `section` defines, if it is a definition.
std::optional<std::pair<NvxStringT, NvxStringT>> ParseDefinition(const NvxStringT& section) {
    const std::wstring_view text = section.GetView();
    if (!text.starts_with(kDefinitionPrefix)) return std::nullopt;
    // For "15/library.samples/texture.jade" after the prefix, the number parse stops at the slash
    // and gives 15. The first 15 characters of `names` are then the library, and the texture
    // starts at 16, past the second slash.
    const std::size_t length = std::wcstoul(section.GetString() + kDefinitionPrefix.size(), nullptr, 10);
    const std::wstring_view names = text.substr(text.find(L'/') + 1);
    // Keeps `length + 1` within `names`, since substr throws when its start lies beyond the end.
    if (length >= names.size()) return std::nullopt;

    // A name that does not come through the service's fields whole could never be asked for.
    Name library{};
    Name texture{};
    StringCopy(library, names.substr(0, length));
    StringCopy(texture, names.substr(length + 1));
    // Building the section name again and comparing catches what the parse lets through: a name
    // cut short by its field, a number written as "015", or another character where the second
    // slash belongs.
    if (texture[0] == 0 || TXR_MakePathLibTxr(FieldText(library), FieldText(texture)) != section) return std::nullopt;
    return std::pair<NvxStringT, NvxStringT>(FieldText(library), FieldText(texture));
}

class Libraries {
public:
    // The two repairs share the StyleOf test, so a name that CloseGaps drops for want of a known
    // style is not put back by ListStrayDefinitions. No Save is called here; the repaired state
    // reaches the disk with a later change to that profile.
    Libraries() {
        // The profiles are filled independently. If just the list of libraries is lost, the stored
        // textures stay, and ListStrayDefinitions finds their libraries again from the
        // definitions.
        if (folder.IsEmpty()) {
            folder.SetList(kFolderSection, {NvxStringT(kDefaultTextureLibrary), NvxStringT(kSampleLibrary)});
            folder.Set(kHeaderSection, kLastUsedKey, kDefaultTextureLibrary);
        }
        if (textures.IsEmpty()) AddBuiltInTextures();
        CloseGaps();
        ListStrayDefinitions();
    }

    static Libraries& Get() { return NvxHost::Service<Libraries>(); }

    // Profiles are told apart by the names in `paths`. Any other name gives null, which the
    // callers turn into a result of 0 or an empty name.
    Profile* Find(const NvxStringT& profile) {
        return profile == paths.folderProfile ? &folder : profile == paths.textureProfile ? &textures : nullptr;
    }

    // Null means either that the texture has no definition or that its definition names an unknown
    // style. The other functions treat both as a texture that does not exist.
    const TextureStyle* StyleOf(std::wstring_view library, std::wstring_view name) const {
        const auto style = textures.Read(TXR_MakePathLibTxr(library, name), kStyleKey);
        return style ? NvxHost::FindTextureStyle(*style) : nullptr;
    }

    /// Counting walks all the keys of the library's section, so a count is kept until the next change. Only a library
    /// that has textures gets one, so that asking for any names cannot fill the memory.
    std::size_t CountTextures(std::wstring_view library) {
        if (const auto kept = counts_.find(library); kept != counts_.end()) return kept->second;
        const std::size_t count = textures.CountList(library);
        if (count > 0) counts_.emplace(library, count);
        return count;
    }

    /// Every change after the start ends here.
    bool Save(const Profile& profile) {
        // Cleared before the outcome of the save is known, because the change is already in memory
        // and the counts are stale even if writing fails.
        counts_.clear();
        return profile.Save();
    }

    // Has to stay above the two profiles: members are initialized in the order of declaration, and
    // both initializers read it.
    const FOM_TEXTURE_API_DATA paths{L"texture-libraries.ini", L"textures.ini"};
    Profile folder{NvxHost::SettingsPath(paths.folderProfile.GetView())};
    Profile textures{NvxHost::SettingsPath(paths.textureProfile.GetView())};

private:
    // A parameter without an entry has its style's initial value.
    void Add(std::wstring_view library, const NvxStringT& name, std::wstring_view style, const Names& entries = {}) {
        // The count serves as the next number, which holds as long as the list has no gaps. The
        // first texture of a library gets number 0 and also becomes its last used one.
        const std::size_t index = textures.CountList(library);
        textures.Set(library, std::to_wstring(index), name);
        if (index == 0) textures.Set(library, kLastUsedKey, name);

        const NvxStringT section = TXR_MakePathLibTxr(library, name);
        textures.Set(section, kStyleKey, style);
        for (std::size_t i = 0; i < entries.size(); ++i) textures.Set(section, ParameterKey(i), entries[i]);
    }

    // The default library gets one texture for each built-in style, such as "texture.clouds" for
    // "clouds". They are stored without entries and so show the style's initial values.
    void AddBuiltInTextures() {
        for (const TextureStyle& style : NvxHost::TextureStyles()) {
            Add(kDefaultTextureLibrary, NvxStringT(L"texture.") + style.name, style.name);
        }
        // An entry holds the value's components followed by the randomizable flag. Here "41, 1" is
        // a variation of 41 that may be randomized, "42, 0" a cover of 42 that may not, and "16,
        // 2, 2, 1" an RGB sky.
        Add(kSampleLibrary, L"texture.embers", L"clouds",
            {L"41, 1", L"7, 1", L"42, 0", L"16, 2, 2, 1", L"100, 55, 8, 1"});
        Add(kSampleLibrary, L"texture.jade", L"marble",
            {L"12, 1", L"2, 1", L"85, 1", L"150, 62, 58, 1", L"140, 14, 94, 1"});
        // Five entries for the six parameters of "weave": the last one, "Weft", keeps its initial
        // colour.
        Add(kSampleLibrary, L"texture.picnic", L"weave", {L"3, 1", L"3, 1", L"15, 1", L"4, 1", L"82, 12, 14, 1"});
    }

    // Lists end at the first missing number, so a damaged entry would hide all after it.
    void CloseGaps() {
        Names libraries = folder.ReadList(kFolderSection);
        std::erase_if(libraries, [](const NvxStringT& name) { return name.IsEmpty(); });
        folder.SetList(kFolderSection, libraries);
        // Added after the list has been written back, so the default library's textures are
        // repaired even when the folder does not name it, and the folder itself is not changed by
        // this. If it is listed already, its second pass finds nothing more to remove.
        libraries.emplace_back(kDefaultTextureLibrary);
        for (const NvxStringT& library : libraries) {
            Names names = textures.ReadList(library);
            std::erase_if(names, [&](const NvxStringT& name) { return !StyleOf(library, name); });
            textures.SetList(library, names);
        }
    }

    // A definition names its library and its texture, so it outlasts damage to the lists that lead to it.
    void ListStrayDefinitions() {
        // Grouped by library, so that each library's list is read and written once, however many
        // definitions it has.
        std::map<NvxStringT, Names> defined;
        for (const NvxStringT& section : textures.ReadSectionNames()) {
            const auto names = ParseDefinition(section);
            if (names && StyleOf(names->first, names->second)) defined[names->first].push_back(names->second);
        }
        for (const auto& [library, names] : defined) {
            AppendMissing(folder, kFolderSection, {library});
            AppendMissing(textures, library, names);
        }
    }

    // Names already listed keep their places and the missing ones follow. `listed` is a copy taken
    // beforehand, so it is not disturbed while `names` grows, but a name given twice in `wanted`
    // would be appended twice.
    static void AppendMissing(Profile& profile, std::wstring_view section, const Names& wanted) {
        Names names = profile.ReadList(section);
        const std::set<NvxStringT> listed(names.begin(), names.end());
        std::ranges::copy_if(wanted, std::back_inserter(names),
                             [&](const auto& name) { return !listed.contains(name); });
        profile.SetList(section, names);
    }

    // The transparent comparison lets CountTextures look up a view without first building a string
    // from it.
    std::map<std::wstring, std::size_t, std::less<>> counts_;
};

// A missing entry returns 0 and leaves `name` as it was.
int ReadName(const Profile& profile, std::wstring_view section, unsigned index, Name& name) {
    const auto text = profile.Read(section, std::to_wstring(index));
    if (text) StringCopy(name, *text);
    return text.has_value();
}

// The result is that of the save. When it fails, the new value still stands in memory and later
// reads see it.
int Write(Profile& profile, std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    profile.Set(section, key, value);
    return Libraries::Get().Save(profile);
}

// Nothing here renumbers the entries that follow an erased list entry. That is left to CloseGaps
// at the next start.
int Erase(Profile& profile, std::wstring_view section, std::wstring_view key) {
    profile.Erase(section, key);
    return Libraries::Get().Save(profile);
}

// A damaged entry leaves both as they were.
void ParseEntry(std::wstring entry, HBX_TXRPARM& value, TextureAttribute& attribute) {
    // Turns the separators into white space, which the stream skips by itself.
    std::replace(entry.begin(), entry.end(), L',', L' ');
    std::wistringstream numbers(entry);
    HBX_TXRPARM components{};
    std::int32_t randomizable = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(attribute.componentCount, components.size()); ++i) {
        numbers >> components[i];
    }
    // A failed read makes the ones after it fail as well, so this one test also covers the
    // components. With three components, "16, 2, 2, 1" passes, "41, 1" runs out of numbers, and a
    // fifth number or stray text keeps the stream from its end.
    if (!(numbers >> randomizable) || !(numbers >> std::ws).eof()) return;
    value = components;
    attribute.randomizable = randomizable;
}

// Turns the shown text in `field` into whichever of the stored names has it.
void Untranslate(Name& field, const Names& storedNames) {
    // Taken before the loop because a match overwrites `field`. The loop does not stop at a match,
    // so if two stored names are shown alike, the later one wins. Without a match the field keeps
    // its text.
    const NvxStringT shown = FieldText(field);
    for (const NvxStringT& stored : storedNames) {
        NvxStringT text;
        if (IGLB_UILanguage::GetInst().TranslateName(stored, &text) && text == shown) StringCopy(field, stored);
    }
}

}  // namespace

void TXRSVR_SetDefaultHBXTexture(HBX_TEXTUREFILL* texture) {
    *texture = {};
    // The cleared library field means the default library, and index 0 its first texture. A failed
    // call leaves the description cleared, ready for the style below.
    if (TXRSVR_IndexedTxrGet(&texture->info, nullptr, 0)) return;
    // The default library has been emptied; a style alone still makes a picture.
    StringCopy(texture->info.style, NvxHost::TextureStyles().front().name);
}

unsigned TXRSVR_GetNumberOfTextures(std::wstring_view library) {
    return Libraries::Get().CountTextures(OrDefault(library));
}

int TXRSVR_IndexedTxrGet(HBX_TXRINFO* info, HBX_TILING*, unsigned index) {
    // Works on a copy, so the caller's description keeps its old texture name if either the name
    // or its definition cannot be read.
    HBX_TXRINFO loaded = *info;
    TEXTURE_ATTRIBUTES attributes;
    if (NvxHost::Fails("TXRSVR_IndexedTxrGet") ||
        !TXR_LibReadTxrNameIndex(FieldText(info->library), index, loaded.texture) ||
        !TXR_LibGetTextureByName(&loaded, &attributes, 1)) {
        return 0;
    }
    *info = loaded;
    return 1;
}

// Both outputs stay untouched on failure. On success `attributes` is filled in any case, and so
// must not be null, while `info` changes only when `loadValues` is set.
int TXR_LibGetTextureByName(HBX_TXRINFO* info, TEXTURE_ATTRIBUTES* attributes, int loadValues) {
    const Libraries& libraries = Libraries::Get();
    const NvxStringT library = FieldText(info->library);
    const NvxStringT name = FieldText(info->texture);
    const TextureStyle* style = libraries.StyleOf(library, name);
    if (NvxHost::Fails("TXR_LibGetTextureByName") || !style) return 0;

    const NvxStringT section = TXR_MakePathLibTxr(library, name);
    decltype(info->parameters) values{};
    // One row counter for numbers in column 0 and one for colours in column 1. For "clouds" the
    // three numbers get rows 0 to 2 on the left, and the two colours rows 0 and 1 on the right.
    std::array<std::uint16_t, 2> rows{};
    *attributes = {};
    for (std::size_t i = 0; i < style->parameters.size(); ++i) {
        const TextureStyle::Parameter& parameter = style->parameters[i];
        const std::uint16_t column = parameter.kind != TextureAttribute::kNumber;
        // The argument of value_or is evaluated even when the parameter brings its own layout, so
        // such a parameter still uses up a row of its column.
        const auto layout = parameter.layout.value_or(
            TextureStyle::Layout{rows[column]++, column, NvxHost::ComponentCount(parameter.kind)});
        TextureAttribute& attribute = (*attributes)[i];
        attribute = {.used = 1,
                     .row = layout.row,
                     .column = layout.column,
                     .componentCount = layout.componentCount,
                     .kind = parameter.kind,
                     .minimum = parameter.minimum,
                     .maximum = parameter.maximum,
                     .randomizable = parameter.randomizable};
        StringCopy(attribute.name, parameter.name);
        // The initial value and the attribute come first: ParseEntry needs the component count,
        // and a missing or damaged entry leaves what is set here.
        values[i] = parameter.initial;
        if (const auto entry = libraries.textures.Read(section, ParameterKey(i)))
            ParseEntry(entry->GetString(), values[i], attribute);
    }
    if (loadValues) {
        StringCopy(info->style, style->name);
        info->parameterCount = style->parameters.size();
        info->parameters = values;
    }
    return 1;
}

int TXR_ValidateByTexture(HBX_TXRINFO* info) {
    const TextureStyle* style = NvxHost::FindTextureStyle(FieldText(info->style));
    if (!style) return 0;
    // The count is lowered but not raised. The loop can then index the style's parameters, and
    // MakeTextureShader fills the parameters beyond the count with initial values.
    info->parameterCount = std::min<std::size_t>(info->parameterCount, style->parameters.size());
    for (std::size_t i = 0; i < info->parameterCount; ++i) {
        const TextureStyle::Parameter& parameter = style->parameters[i];
        // A hue counts degrees, and so has no part in the range.
        const std::size_t first = parameter.kind == TextureAttribute::kHSB ? 1 : 0;
        for (std::size_t c = first; c < NvxHost::ComponentCount(parameter.kind); ++c) {
            info->parameters[i][c] = NvxHost::HoldInRange(info->parameters[i][c], parameter);
        }
    }
    return 1;
}

void TXR_RemapTextureInfoString(HBX_TXRINFO& info, int toStored) {
    if (!toStored) return;
    const Libraries& libraries = Libraries::Get();
    // The library goes first, because the list of textures searched next is found under its stored
    // name.
    Untranslate(info.library, libraries.folder.ReadList(kFolderSection));
    Untranslate(info.texture, libraries.textures.ReadList(OrDefault(FieldText(info.library))));
}

NvxStringT TXR_GetTranslatableStyleName(std::wstring_view style) { return NvxStringT(L"style.") + style; }

// Takes the name of a texture in the default library, not of a style: "texture.clouds" gives
// "clouds" as first stored. An unknown texture gives an empty string.
NvxStringT TXR_GetNonTranslatableStyleName(std::wstring_view texture) {
    const TextureStyle* style = Libraries::Get().StyleOf(kDefaultTextureLibrary, texture);
    return style ? NvxStringT(style->name) : NvxStringT();
}

int TXR_TextureDpiInRange(std::int32_t dpi) { return dpi >= 1 && dpi <= 9999; }

int TXR_TextureMaxEdgeSizeInRange(std::int32_t width) { return width >= 16 && width <= 32767; }

int FOMUDIGetRasterDPI() { return HBX_TXRINFO().resolution; }

int TxrItems_GetIthTextureLibraryName(int index, Name& name) {
    // The sign is tested before the index turns unsigned, where -1 would become a huge number.
    return index >= 0 && TXR_FolderReadLibNameIndex(index, name);
}

int TxrItems_IsStylesLib(std::wstring_view library) { return OrDefault(library) == kDefaultTextureLibrary; }

// The names in here are the ones that Find accepts as a `profile`.
const FOM_TEXTURE_API_DATA* GetUtilForTexture() { return &Libraries::Get().paths; }

unsigned TXR_FolderGetNumLibs() { return Libraries::Get().folder.CountList(kFolderSection); }

int TXR_FolderReadLibNameIndex(unsigned index, Name& name) {
    return ReadName(Libraries::Get().folder, kFolderSection, index, name);
}

int TXR_FolderWriteLibNameIndex(unsigned index, std::wstring_view name) {
    return Write(Libraries::Get().folder, kFolderSection, std::to_wstring(index), name);
}

int TXR_FolderDirDeleteLibEntry(unsigned index) {
    return Erase(Libraries::Get().folder, kFolderSection, std::to_wstring(index));
}

// An empty name asks for the default library. `found` is written only when the folder lists the
// name.
int TXR_FolderDirLibNameExists(std::wstring_view name, Name& found) {
    const Names names = Libraries::Get().folder.ReadList(kFolderSection);
    if (std::find(names.begin(), names.end(), OrDefault(name)) == names.end()) return 0;
    StringCopy(found, OrDefault(name));
    return 1;
}

int TXR_LibReadTxrNameIndex(std::wstring_view library, unsigned index, Name& name) {
    return ReadName(Libraries::Get().textures, OrDefault(library), index, name);
}

int TXR_LibWriteTxrNameIndex(std::wstring_view library, unsigned index, std::wstring_view name) {
    return Write(Libraries::Get().textures, OrDefault(library), std::to_wstring(index), name);
}

int TXR_LibDeleteTxrIndexEntry(std::wstring_view library, unsigned index) {
    return Erase(Libraries::Get().textures, OrDefault(library), std::to_wstring(index));
}

// "library.samples" with "texture.jade" gives "15/library.samples/texture.jade" after the prefix.
// Without the number, library "a/b" with texture "c" and library "a" with texture "b/c" would
// share a section; with it they are "3/a/b/c" and "1/a/b/c". ParseDefinition has to change along
// with this format.
NvxStringT TXR_MakePathLibTxr(std::wstring_view library, std::wstring_view name) {
    // The length tells where the library's name ends.
    library = OrDefault(library);
    return std::wstring(kDefinitionPrefix)
        .append(std::to_wstring(library.size()))
        .append(L"/")
        .append(library)
        .append(L"/")
        .append(name);
}

// Makes the texture loadable by name but does not list it, which takes TXR_LibWriteTxrNameIndex. A
// definition left unlisted is added to its library's list at the next start.
int TXR_TxrWriteStyleName(std::wstring_view library, std::wstring_view name, std::wstring_view style) {
    return Write(Libraries::Get().textures, TXR_MakePathLibTxr(library, name), kStyleKey, style);
}

// The entry is stored as it comes. Its form is checked when TXR_LibGetTextureByName reads it.
int TXR_TxrWriteParmEntry(std::wstring_view library, std::wstring_view name, unsigned parameter,
                          std::wstring_view entry) {
    return Write(Libraries::Get().textures, TXR_MakePathLibTxr(library, name), ParameterKey(parameter), entry);
}

void TXR_ReadLastUsedName(std::wstring_view section, Name& name, const NvxStringT& profile) {
    const Profile* file = Libraries::Get().Find(profile);
    StringCopy(name, file ? file->Read(OrDefault(section), kLastUsedKey).value_or(L"") : L"");
}

int TXR_WriteLastUsedName(std::wstring_view section, std::wstring_view name, const NvxStringT& profile) {
    Profile* file = Libraries::Get().Find(profile);
    return file && Write(*file, OrDefault(section), kLastUsedKey, name);
}

int TXR_WritePrivateProfileString(std::wstring_view section, const wchar_t* key, const wchar_t* value,
                                  const NvxStringT& profile) {
    Profile* file = Libraries::Get().Find(profile);
    if (!file) return 0;
    // Follows the Windows function of similar name: a key with a value is written, a key without
    // one is erased, and a null key erases the whole section.
    if (key) return value ? Write(*file, OrDefault(section), key, value) : Erase(*file, OrDefault(section), key);
    file->EraseSection(OrDefault(section));
    return Libraries::Get().Save(*file);
}

// Adds names without definitions and without looking for duplicates. Such names count and can be
// read by index, but loading them fails, and CloseGaps drops them at the next start.
void NvxHarness::AppendTextureNames(std::wstring_view library, const std::vector<NvxStringT>& names) {
    Libraries& libraries = Libraries::Get();
    Names list = libraries.textures.ReadList(OrDefault(library));
    list.insert(list.end(), names.begin(), names.end());
    libraries.textures.SetList(OrDefault(library), list);
    libraries.Save(libraries.textures);
}
