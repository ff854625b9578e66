#pragma once

#include <NvxHost/model/FillRecords.h>

#include <array>
#include <cstdint>
#include <string_view>

// The texture service. Its libraries live in two profile files under the settings folder, and every write goes to
// disk at once. Wherever a library is named, the empty name stands for the default library. Operations that answer
// an int answer 0 for failure, or past the end of a list, and then leave their results as they were.

inline constexpr std::wstring_view kDefaultTextureLibrary = L"NuvexDefaultID_10000";
/// The translation identifier of that name.
inline constexpr unsigned kDefaultTextureLibraryId = 10000;

/// What a texture's style says of one parameter.
struct TextureAttribute {
    enum Kind : std::int16_t { kNumber = 0, kRGB = 1, kHSB = 2, kCMYK = 3 };

    std::int32_t used = 0;
    std::uint16_t row = 0;
    std::uint16_t column = 0;
    std::uint16_t componentCount = 0;
    std::int16_t kind = kNumber;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    HBX_TXRINFO::Name name{};
    std::int32_t randomizable = 0;
};

/// In the order of the description's parameters.
using TEXTURE_ATTRIBUTES = std::array<TextureAttribute, HBX_TXRINFO::kMaxParameters>;

/// The default library's first texture, with an empty library name.
NVX_API void TXRSVR_SetDefaultHBXTexture(HBX_TEXTUREFILL* texture);
NVX_API unsigned TXRSVR_GetNumberOfTextures(std::wstring_view library);
/// Loads a texture of the library that `info` names; its resolution and tile width stay. `tiling` is left alone.
NVX_API int TXRSVR_IndexedTxrGet(HBX_TXRINFO* info, HBX_TILING* tiling, unsigned index);
/// Reads the attributes of the texture that `info` names; with `loadValues` its stored style and values too.
NVX_API int TXR_LibGetTextureByName(HBX_TXRINFO* info, TEXTURE_ATTRIBUTES* attributes, int loadValues);
/// Holds the parameter count and the values within what the description's style allows.
NVX_API int TXR_ValidateByTexture(HBX_TXRINFO* info);
/// With `toStored`, turns the shown texts of built-in library and texture names into the names themselves.
NVX_API void TXR_RemapTextureInfoString(HBX_TXRINFO& info, int toStored);

/// The name under which a style's text is translated.
NVX_API NvxStringT TXR_GetTranslatableStyleName(std::wstring_view style);
/// The style of a texture of the default library; empty for an unknown texture.
NVX_API NvxStringT TXR_GetNonTranslatableStyleName(std::wstring_view texture);

/// 1 to 9999 dots per inch, and 16 to 32767 pixels.
NVX_API int TXR_TextureDpiInRange(std::int32_t dpi);
NVX_API int TXR_TextureMaxEdgeSizeInRange(std::int32_t width);
/// The application's raster resolution.
NVX_API int FOMUDIGetRasterDPI();

NVX_API int TxrItems_GetIthTextureLibraryName(int index, HBX_TXRINFO::Name& name);
/// Whether that library holds the plain styles, as the default library does.
NVX_API int TxrItems_IsStylesLib(std::wstring_view library);

// The stored form.

struct FOM_TEXTURE_API_DATA {
    /// Its section "Header" keeps the last used library.
    NvxStringT folderProfile;
    /// It has a section for each library and for each texture.
    NvxStringT textureProfile;
};

NVX_API const FOM_TEXTURE_API_DATA* GetUtilForTexture();

NVX_API unsigned TXR_FolderGetNumLibs();
NVX_API int TXR_FolderReadLibNameIndex(unsigned index, HBX_TXRINFO::Name& name);
NVX_API int TXR_FolderWriteLibNameIndex(unsigned index, std::wstring_view name);
NVX_API int TXR_FolderDirDeleteLibEntry(unsigned index);
NVX_API int TXR_FolderDirLibNameExists(std::wstring_view name, HBX_TXRINFO::Name& found);

NVX_API int TXR_LibReadTxrNameIndex(std::wstring_view library, unsigned index, HBX_TXRINFO::Name& name);
NVX_API int TXR_LibWriteTxrNameIndex(std::wstring_view library, unsigned index, std::wstring_view name);
NVX_API int TXR_LibDeleteTxrIndexEntry(std::wstring_view library, unsigned index);

/// The name of a texture's section, which is that of no library and of no other texture.
NVX_API NvxStringT TXR_MakePathLibTxr(std::wstring_view library, std::wstring_view name);
NVX_API int TXR_TxrWriteStyleName(std::wstring_view library, std::wstring_view name, std::wstring_view style);
/// An entry is the components, each followed by a comma, and then the randomisable flag.
NVX_API int TXR_TxrWriteParmEntry(std::wstring_view library, std::wstring_view name, unsigned parameter,
                                  std::wstring_view entry);

/// `name` is empty when the section has none.
NVX_API void TXR_ReadLastUsedName(std::wstring_view section, HBX_TXRINFO::Name& name, const NvxStringT& profile);
NVX_API int TXR_WriteLastUsedName(std::wstring_view section, std::wstring_view name, const NvxStringT& profile);
/// A null value removes the key, and a null key the whole section.
NVX_API int TXR_WritePrivateProfileString(std::wstring_view section, const wchar_t* key, const wchar_t* value,
                                          const NvxStringT& profile);
