#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/events/AppEvents.h>
#include <NvxHost/lists/List.h>
#include <NvxHost/model/FillRecords.h>
#include <NvxHost/units/Units.h>
#include <NvxHost/xml/Xml.h>

#include <cstdint>
#include <map>
#include <tuple>

class WFOM_HatchLibMgr;

/// The item data of "FillCategoryItems".
enum class FillCategory : std::int32_t {
    None = 0,
    Uniform = 1,
    Fountain = 2,
    PostScript = 3,
    FullColor = 4,
    Bitmap = 5,
    TwoColor = 6,
    Texture = 7,
    Hatch = 8,
};

/// The pick lists of the fill editor, created under the key "frame,fillStyle". Each list is built when it is first
/// needed and then kept; its images render when they are first drawn. A search without a match answers an empty item.
class NVX_API FillListsDatasource : public DataSource<FillListsDatasource>, public AppEventListener {
public:
    FillListsDatasource();

    void FillDataSourceMap();
    void InitEventMap() override;

    // Fill types

    /// Each item's chunk has the fill type in its low 16 bits and the fountain type in its high 16 bits.
    WCmnUI_List GetFillTypeList();
    /// `fountain` counts for fountains only. Without a match the item has just the text of no fill.
    WCmnUI_ListItem FindFillType(HbxFillType type, ClrFountainFillType fountain);
    /// The fountain type is linear for all but fountains.
    static std::tuple<HbxFillType, ClrFountainFillType> GetFillTypeFromData(const WCmnUI_ListItem& item);

    WCmnUI_List GetFillCategoryItems();
    WCmnUI_ListItem FindFillCategory(FillCategory category);

    /// Each item's chunk holds the 32-bit codes of the colour models of that kind.
    WCmnUI_List GetUniformFillTypeList();
    CSize GetUniformFillTypeListGridSize();
    WCmnUI_ListItem FindUniformFillType(const unsigned& code);

    // PostScript procedures. An item has the 16-bit identifier as its chunk, or as its "@guid" and "@colId".

    WCmnUI_List GetPostScriptFillList();
    WXmlNode GetPostScriptFillItems();
    WCmnUI_ListItem FindPostScriptFill(unsigned short id);
    WXmlNode FindPostScriptFillItem(unsigned short id);
    /// Callbacks of UFNEnumUserFunctions, whose `context` is the address of a WCmnUI_List and of a WXmlDoc.
    static int OnEnumPostScriptTexture(unsigned short id, const wchar_t* name, long long context);
    static int OnEnumPostScriptTextureItem(unsigned short id, const wchar_t* name, long long context);

    // Texture libraries

    /// A built-in library has its translated name as text and the translation's 32-bit identifier as chunk. Any other
    /// has its own name as text and as data string, and the chunk 0.
    WCmnUI_List GetTextureFillLibraryList();
    /// The place of the styles library in that list; 0 until the list has been built.
    int GetTextureStyleLibIndex() const { return stylesLibrary_; }
    WCmnUI_ListItem GetStyleLibItem();
    /// Both change the list only, and notify it when they do.
    void AddTextureFillLibrary(const NvxStringT& library);
    void DeleteTextureFillLibrary(const NvxStringT& library);

    // Textures. An item's chunk is the texture's 32-bit index. Docker and dialog have images of their own.

    WCmnUI_List GetTextureFillList(const NvxStringT& library) { return RenderTextureFillList(library, false); }
    WCmnUI_List GetTextureFillDialogList(const NvxStringT& library) { return RenderTextureFillList(library, true); }
    WCmnUI_List RenderTextureFillList(const NvxStringT& library, bool dialog);
    /// The reference lasts until the library's lists are rebuilt.
    const WCmnUI_ListItem& FindTextureFill(unsigned index, const NvxStringT& library);
    const WCmnUI_ListItem& FindTextureDialogFill(unsigned index, const NvxStringT& library);
    /// Forgets both lists of the library.
    void RebuildTextureFillList(const NvxStringT& library);

    // Two-colour patterns and hatches. An item's chunk is the 32-bit index that its manager knows it by.

    WCmnUI_List GetTwoColorPatternFillList();

    /// Each item has the library's name as its data string.
    WCmnUI_List GetHatchLibList();
    /// The item of that library.
    WCmnUI_ListItem FindHatchFill(const NvxStringT& library);
    /// The hatches of the current library.
    WCmnUI_List GetHatchFillList();
    void RegenerateHatchFillList(const WFOM_HatchLibMgr& manager);
    void OnHatchLibraryChanged(NvxStringT library);

    // Labels and sizes

    NvxStringT GetPercentLabel() const { return L"%"; }
    NvxStringT GetFountainFillCustomNodePosLTxtLabel() const;
    const WSmartUnitValue& GetDefaultPatternFillTileSize_Small() const { return smallTile_; }
    const WSmartUnitValue& GetDefaultPatternFillTileSize_Medium() const { return mediumTile_; }
    const WSmartUnitValue& GetDefaultPatternFillTileSize_Large() const { return largeTile_; }

private:
    /// A library's list. A rebuild empties it but keeps its storage, which a large library would otherwise give back
    /// to the system and fault in again at once.
    struct TextureList {
        WCmnUI_List items;
        bool built = false;
    };
    using TextureLists = std::map<NvxStringT, TextureList>;
    static constexpr unsigned kNoHatchLibrary = 0xFFFFFFFF;

    WCmnUI_List& TextureLibraries();
    const WCmnUI_List& Textures(const NvxStringT& library, bool dialog);

    WCmnUI_List fillTypes_;
    WCmnUI_List uniformKinds_;
    WCmnUI_List procedures_;
    WXmlDoc procedureItems_;
    WCmnUI_List categories_;
    WCmnUI_List twoColorPatterns_;
    TextureLists dockerTextures_;
    TextureLists dialogTextures_;
    WCmnUI_List textureLibraries_;
    std::int32_t stylesLibrary_ = 0;
    WCmnUI_List hatchLibraries_;
    WCmnUI_List hatches_;
    unsigned listedHatchLibrary_ = kNoHatchLibrary;
    WSmartUnitValue smallTile_;
    WSmartUnitValue mediumTile_;
    WSmartUnitValue largeTile_;
};
