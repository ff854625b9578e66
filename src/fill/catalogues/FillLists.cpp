/*
 * Builds the lists of fills that the user interface shows and finds single items in them. A list
 * is made when it is first asked for and then kept in a member. The Find methods go through the
 * same getters, so a search also builds the list it needs. Texture lists are kept for each
 * library, once for the docker and once for the dialog, until RebuildTextureFillList empties them.
 * The hatch list follows the current hatch library and is made again when that library changes.
 */
#include <NvxFOMUI/FillLists.h>

#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/PostScript.h>
#include <NvxHost/resources/Resources.h>
#include <NvxHost/textures/TextureService.h>

#include <bit>

#include "ResourceText.h"

using Framework::MakeImage;
using Framework::Resources::GetString;

namespace {

// These resource keys have names because both kFillTypes and kCategories show their texts.
constexpr std::wstring_view kNoFillText = L"3fa512f4-1672-4291-9941-66a01e9779b9";
constexpr std::wstring_view kUniformText = L"de3afd30-7075-41cb-b9c9-cc8d6193b3ee";
constexpr std::wstring_view kTwoColorText = L"8a6e1aa5-dcbf-4b62-94db-c7df9ff7a5b7";
constexpr std::wstring_view kFullColorText = L"975721e8-04ec-4d03-aeae-9beb33d8d26e";
constexpr std::wstring_view kBitmapText = L"18c5e108-6ebb-4d30-a563-88575dc174bb";
constexpr std::wstring_view kTextureText = L"1d21a47f-0f2a-42a3-ac1b-2490e9d1caab";
constexpr std::wstring_view kPostScriptText = L"9567bdc4-33aa-4357-839e-7b6da2110af4";
constexpr std::wstring_view kHatchText = L"174c4136-3f44-4d5e-b670-fe754e36befc";

// Rows without a fountain type keep Linear, the same value that FindFillType and
// GetFillTypeFromData put in for types other than Fountain. The comparison of the two depends on
// this.
constexpr struct {
    std::wstring_view text;
    HbxFillType type;
    ClrFountainFillType fountain = ClrFountainFillType::Linear;
} kFillTypes[] = {
    {kNoFillText, HbxFillType::None},
    {kUniformText, HbxFillType::Uniform},
    {L"fc378690-c8c0-4edd-90cb-ee38487ef03c", HbxFillType::Fountain, ClrFountainFillType::Linear},
    {L"a172ae7b-ae5e-4956-90d7-c56c65204e90", HbxFillType::Fountain, ClrFountainFillType::Radial},
    {L"963c4aa8-34d4-4062-9af0-986f5cb8a612", HbxFillType::Fountain, ClrFountainFillType::Conical},
    {L"7c6c08cf-398d-424e-baad-9cba282920e0", HbxFillType::Fountain, ClrFountainFillType::Square},
    {kTwoColorText, HbxFillType::MonoBitmap},
    {kFullColorText, HbxFillType::FullColor},
    {kBitmapText, HbxFillType::Bitmap},
    {kTextureText, HbxFillType::Texture},
    {kPostScriptText, HbxFillType::PostScript},
    {kHatchText, HbxFillType::Hatch},
};
// The fill type takes the low 16 bits of an item's data and the fountain type the bits above, so a
// fill type must fit in 16 bits.
constexpr unsigned kFountainTypeShift = 16;

// One row stands for all fountains here, where kFillTypes has a row for each of the four kinds.
constexpr struct {
    std::wstring_view text;
    FillCategory category;
} kCategories[] = {
    {kNoFillText, FillCategory::None},
    {kUniformText, FillCategory::Uniform},
    {L"c44f304d-d5bc-4569-8512-f4cd22203e41", FillCategory::Fountain},
    {kTwoColorText, FillCategory::TwoColor},
    {kFullColorText, FillCategory::FullColor},
    {kBitmapText, FillCategory::Bitmap},
    {kTextureText, FillCategory::Texture},
    {kPostScriptText, FillCategory::PostScript},
    {kHatchText, FillCategory::Hatch},
};

// One kind can stand for several colour model numbers, and the item carries them all. No number
// stands in two rows, so a search has at most one answer.
const struct {
    std::wstring_view text;
    std::initializer_list<std::uint32_t> models;
} kUniformKinds[] = {
    {L"c9b87f21-198e-43ee-a60c-837968b7014a", {0}},        {L"bb7cbe0c-a38f-4233-bb41-3d1c4e3ccaef", {4}},
    {L"061af7c1-d515-4ace-9f8f-5baef30bc7af", {17, 2, 3}}, {L"0da4fe42-9a0d-4433-a2e7-843d23487d17", {5}},
    {L"5a55cca0-3b51-4ed6-a980-bc7f21a591e0", {6}},        {L"6369c0db-0cd9-4f1f-8752-c790c64ba1ad", {7}},
    {L"0205060f-5f25-476c-b651-bf56b525a6a3", {12, 18}},   {L"6a687f53-2a0e-488f-a07d-141048b3366f", {11}},
    {L"100d0ce9-ef1e-49b7-a5fd-a68742b32782", {9, 8}},     {L"2a048bfc-469e-4034-ae3f-878673d8a770", {20}},
};

// The four values are independent and none is converted from another: 2 inches goes with 50
// millimetres, not 50.8.
WSmartUnitValue TileSize(double inches, double millimetres, double points, double pixels) {
    WUnitValuePair values;
    values.AddValue(Unit::kInch, inches);
    values.AddValue(Unit::kMillimetre, millimetres);
    values.AddValue(Unit::kPoint, points);
    values.AddValue(Unit::kPixel, pixels);
    WSmartUnitValue size;
    size.SetValues(std::move(values));
    return size;
}

// The index is stored as a 32-bit chunk. Searches by chunk must use the same width, as
// FindTextureFill does with its unsigned index.
void AddPicture(WCmnUI_List& list, std::uint32_t index, const Framework::ImageRef<>& image) {
    WCmnUI_ListItem& item = list.AddItem();
    item.SetData(WCmnUI_ChunkData(index));
    item.SetImage(image.get());
}

/// The previews of one texture list, made in one block that lasts while any of them is held. Made and freed one by one,
/// the previews of a large library cost the allocator more per texture the more there are.
class TexturePreviews {
public:
    /// Adds to `list` an item for each of the first `count` textures of `library`.
    static void AddTo(WCmnUI_List& list, const NvxStringT& library, unsigned count) {
        // Without textures no item would hold the block, so none is made.
        if (count == 0) return;
        // The block ends itself when the last of its previews is released.
        auto* block = std::make_unique<TexturePreviews>(library, count).release();
        for (unsigned i = 0; i < count; ++i) AddPicture(list, i, Framework::ImageRef<>::Share(&block->previews_[i]));
        // Gives up the share that the block was made with, which kept it alive while the items
        // were added. If the list holds one reference to each of 3 previews, the count goes from 4
        // to 3 here.
        block->Release();
    }

    TexturePreviews(const NvxStringT& library, unsigned count) {
        // The reservation gives all previews a single allocation. The vector does not change after
        // the constructor, so the addresses that AddTo hands out stay valid as long as the block.
        previews_.reserve(count);
        for (unsigned i = 0; i < count; ++i) previews_.emplace_back(static_cast<int>(i), library, *this);
    }

private:
    // Sends its reference counting to the block, so holding one preview keeps all its siblings
    // alive too. A preview is never freed by itself.
    class Preview final : public FillPreviews::TexturePreviewFromFillIndex {
    public:
        Preview(int index, const NvxStringT& library, TexturePreviews& block)
            : TexturePreviewFromFillIndex(index, library), block_(&block) {}

        // Relaxed order is enough to add a share, because the caller already has one that keeps
        // the block alive.
        void AddRef() const override { block_->shares_.fetch_add(1, std::memory_order_relaxed); }
        void Release() const override { block_->Release(); }

    private:
        TexturePreviews* block_;
    };

    void Release() {
        // The old value 1 means that this was the last share. The temporary pointer then deletes
        // the block at once, together with the preview whose Release led here, so nothing may
        // touch a member afterwards. Acquire and release order makes the work of other threads on
        // the block visible before it is destroyed.
        if (shares_.fetch_sub(1, std::memory_order_acq_rel) == 1) std::unique_ptr<TexturePreviews>{this};
    }

    // Starts at 1 for AddTo itself, not for a preview.
    std::atomic<std::size_t> shares_ = 1;
    std::vector<Preview> previews_;
};

template <class Preview>
Framework::ImageRef<> PreviewOf(const HBX_FILL& fill) {
    // The preview gets the colour context that is active at the time the list is built.
    return MakeImage<Preview>(std::make_shared<WFillHandle>(fill), ColorSystem::ColorContext::GetActiveColorContext());
}

// The texture group finds a library that has no translation by its text and its data string.
void AddNamedLibrary(WCmnUI_List& list, const NvxStringT& text) {
    // Zero marks a name without a translation. It cannot be mistaken for a translated library,
    // because TextureLibraries takes that branch only for an id other than zero.
    list.AddItem(text, 0, text).SetData(WCmnUI_ChunkData(std::uint32_t{0}));
}

// The default library goes by two names, and a change made under one must show under the other.
NvxStringT CacheKey(const NvxStringT& library) {
    return library.IsEmpty() ? NvxStringT(kDefaultTextureLibrary) : library;
}

}  // namespace

FillListsDatasource::FillListsDatasource()
    : AppEventListener(true),
      smallTile_(TileSize(2, 50, 50, 600)),
      mediumTile_(TileSize(4, 100, 100, 1200)),
      largeTile_(TileSize(6, 150, 150, 1800)) {}

void FillListsDatasource::FillDataSourceMap() {
    using Lists = FillListsDatasource;
    AddReadOnlyProperty(this, L"FillTypeList", &Lists::GetFillTypeList);
    AddReadOnlyProperty(this, L"UniformFillTypeList", &Lists::GetUniformFillTypeList);
    AddReadOnlyProperty(this, L"UniformFillTypeListGridSize", &Lists::GetUniformFillTypeListGridSize);
    AddReadOnlyProperty(this, L"PostScriptFillList", &Lists::GetPostScriptFillList);
    AddReadOnlyProperty(this, L"PostScriptFillItems", &Lists::GetPostScriptFillItems);
    // UpdateListeners is called with this same name when a library is added or deleted, so the
    // strings must stay equal.
    AddReadOnlyProperty(this, L"TextureFillLibraryList", &Lists::GetTextureFillLibraryList);
    AddReadOnlyProperty(this, L"FillCategoryItems", &Lists::GetFillCategoryItems);
    AddReadOnlyProperty(this, L"TwoColorPatternFillList", &Lists::GetTwoColorPatternFillList);
    AddReadOnlyProperty(this, L"HatchLibList", &Lists::GetHatchLibList);
    AddReadOnlyProperty(this, L"HatchFillList", &Lists::GetHatchFillList);
    AddReadOnlyProperty(this, L"PercentLabel", &Lists::GetPercentLabel);
    AddReadOnlyProperty(this, L"FountainFillCustomNodePosLTxtLabel", &Lists::GetFountainFillCustomNodePosLTxtLabel);
}

void FillListsDatasource::InitEventMap() {
    DeclareEvents(EventRegister1<FillListsDatasource, NvxStringT>(L"HatchLibraryChanged", this,
                                                                  &FillListsDatasource::OnHatchLibraryChanged));
}

WCmnUI_List FillListsDatasource::GetFillTypeList() {
    // A list with items counts as built. The other getters that test GetCount follow the same
    // rule, so a list that came out empty is tried again at the next call.
    if (fillTypes_.GetCount() > 0) return fillTypes_;
    for (const auto& [text, type, fountain] : kFillTypes) {
        // The shift binds tighter than the bitwise or. A fountain value of 2 adds 0x20000 to the
        // fill type.
        const auto data = static_cast<std::uint32_t>(type) | static_cast<std::uint32_t>(fountain) << kFountainTypeShift;
        fillTypes_.AddItem(GetString(text)).SetData(WCmnUI_ChunkData(data));
    }
    return fillTypes_;
}

WCmnUI_ListItem FillListsDatasource::FindFillType(HbxFillType type, ClrFountainFillType fountain) {
    // Brings the request into the form that the list uses: every two-colour type is looked up as
    // MonoBitmap, and a fountain type given with another fill is ignored.
    const std::tuple wanted(IsTwoColor(type) ? HbxFillType::MonoBitmap : type,
                            type == HbxFillType::Fountain ? fountain : ClrFountainFillType::Linear);
    for (const WCmnUI_ListItem& item : GetFillTypeList()) {
        if (GetFillTypeFromData(item) == wanted) return item;
    }
    // An unknown type gets a new item with the text for no fill, not the item from the list.
    return WCmnUI_ListItem(GetString(kNoFillText));
}

std::tuple<HbxFillType, ClrFountainFillType> FillListsDatasource::GetFillTypeFromData(const WCmnUI_ListItem& item) {
    const auto data = item.GetData().As<std::uint32_t>();
    // The narrowing to 16 bits cuts off the fountain type, undoing the packing in GetFillTypeList.
    const auto type = static_cast<HbxFillType>(static_cast<std::uint16_t>(data));
    const auto fountain = static_cast<ClrFountainFillType>(data >> kFountainTypeShift);
    return {type, type == HbxFillType::Fountain ? fountain : ClrFountainFillType::Linear};
}

WCmnUI_List FillListsDatasource::GetFillCategoryItems() {
    if (categories_.GetCount() > 0) return categories_;
    for (const auto& [text, category] : kCategories) {
        // The category goes into the item's number and not into its chunk data, because
        // FindFillCategory searches by that number.
        categories_.AddItem(GetString(text), static_cast<std::uint64_t>(category));
    }
    return categories_;
}

WCmnUI_ListItem FillListsDatasource::FindFillCategory(FillCategory category) {
    return GetFillCategoryItems().FindByItemData(static_cast<std::uint64_t>(category));
}

WCmnUI_List FillListsDatasource::GetUniformFillTypeList() {
    if (uniformKinds_.GetCount() > 0) return uniformKinds_;
    for (const auto& [text, models] : kUniformKinds) {
        // The size is in bytes: the row {17, 2, 3} gives 12 bytes, which FindUniformFillType
        // divides by 4 to get 3 numbers back.
        uniformKinds_.AddItem(GetString(text)).SetData({models.begin(), models.size() * sizeof(std::uint32_t)});
    }
    return uniformKinds_;
}

CSize FillListsDatasource::GetUniformFillTypeListGridSize() {
    // One column with a row for each kind, so the ten rows of kUniformKinds give {1, 10}.
    return {1, static_cast<std::int32_t>(GetUniformFillTypeList().GetCount())};
}

WCmnUI_ListItem FillListsDatasource::FindUniformFillType(const unsigned& code) {
    for (const WCmnUI_ListItem& item : GetUniformFillTypeList()) {
        // Any number of the kind may match: code 2 finds the item that holds {17, 2, 3}. A code
        // that no kind holds gives an empty item.
        for (std::size_t i = 0; i < item.GetData().GetSize() / sizeof(std::uint32_t); ++i) {
            if (item.GetData().As<std::uint32_t>(i) == code) return item;
        }
    }
    return {};
}

WCmnUI_List FillListsDatasource::GetPostScriptFillList() {
    if (procedures_.GetCount() == 0) {
        // The list travels through the enumeration as an integer, and the callback turns it back
        // into a pointer. std::bit_cast demands equal sizes, so this compiles only where pointers
        // have 64 bits.
        UFNEnumUserFunctions(kUFNFills, OnEnumPostScriptTexture, std::bit_cast<long long>(&procedures_));
    }
    return procedures_;
}

WXmlNode FillListsDatasource::GetPostScriptFillItems() {
    // The state of the document, not the number of its items, tells whether the enumeration has
    // been done. The container is loaded first because the callback creates its nodes in this
    // document.
    if (!procedureItems_.IsLoaded()) {
        procedureItems_.LoadFromString(L"<container/>");
        UFNEnumUserFunctions(kUFNFills, OnEnumPostScriptTextureItem, std::bit_cast<long long>(&procedureItems_));
    }
    return procedureItems_.GetRoot();
}

WCmnUI_ListItem FillListsDatasource::FindPostScriptFill(unsigned short id) {
    // The id stays an unsigned short here and in OnEnumPostScriptTexture, so that both make the
    // same chunk.
    return GetPostScriptFillList().FindByChunkData(WCmnUI_ChunkData(id));
}

WXmlNode FillListsDatasource::FindPostScriptFillItem(unsigned short id) {
    // The procedure's id serves as the item's guid, so id 12 is looked up as the text "12".
    return XmlContainer(GetPostScriptFillItems()).FindItem(WCmnUI_Guid(std::to_wstring(id)));
}

int FillListsDatasource::OnEnumPostScriptTexture(unsigned short id, const wchar_t* name, long long context) {
    if (name && context) std::bit_cast<WCmnUI_List*>(context)->AddItem(name).SetData(WCmnUI_ChunkData(id));
    // The answer is 1 even when the name is null, so a procedure without a name is left out and
    // the enumeration gets the same answer as for the others.
    return 1;
}

int FillListsDatasource::OnEnumPostScriptTextureItem(unsigned short id, const wchar_t* name, long long context) {
    if (name && context) {
        WXmlNode item = std::bit_cast<WXmlDoc*>(context)->CreateNode(L"itemData");
        item.SetValue(L"@type", L"statusText");
        item.SetValue(L"@guid", id);
        item.SetValue(L"@text", name);
        item.SetValue(L"@colId", id);
    }
    return 1;
}

WCmnUI_List& FillListsDatasource::TextureLibraries() {
    // The list is returned by reference because AddTextureFillLibrary needs it built before it
    // appends to the member.
    if (textureLibraries_.GetCount() > 0) return textureLibraries_;
    HBX_TXRINFO::Name field{};
    for (int i = 0; TxrItems_GetIthTextureLibraryName(i, field); ++i) {
        const NvxStringT name = NvxUtl::FieldText(field);
        NvxStringT text;
        // An id other than zero means that a translation was found, and the item then shows the
        // translated text and carries the id.
        if (const std::uint32_t id = IGLB_UILanguage::GetInst().TranslateName(name, &text)) {
            textureLibraries_.AddItem(text).SetData(WCmnUI_ChunkData(id));
        } else {
            AddNamedLibrary(textureLibraries_, name);
        }
        // Each pass adds exactly one item, so the engine's index is also the position in the list.
        // A styles library found at i = 2 is the third item.
        if (TxrItems_IsStylesLib(name)) stylesLibrary_ = i;
    }
    return textureLibraries_;
}

WCmnUI_List FillListsDatasource::GetTextureFillLibraryList() { return TextureLibraries(); }

WCmnUI_ListItem FillListsDatasource::GetStyleLibItem() {
    // This call must come before stylesLibrary_ is read, because building the list is what sets
    // it.
    const WCmnUI_List& libraries = TextureLibraries();
    return libraries.GetAtIndex(stylesLibrary_);
}

void FillListsDatasource::AddTextureFillLibrary(const NvxStringT& library) {
    const NvxStringT text = fomui::ShownName(library);
    // Building the list first may already bring in the new library, which this search then finds,
    // so it is not added twice. Listeners hear only of a real change.
    if (TextureLibraries().Find(text) >= 0) return;
    AddNamedLibrary(textureLibraries_, text);
    UpdateListeners(L"TextureFillLibraryList");
}

void FillListsDatasource::DeleteTextureFillLibrary(const NvxStringT& library) {
    // The list is not built for a deletion. If it is still empty there is nothing to remove, and a
    // later build reads the libraries present then.
    const int index = textureLibraries_.Find(fomui::ShownName(library));
    if (index < 0) return;
    textureLibraries_.RemoveAt(index);
    // Keeps the position right when an earlier item goes: with the styles library at 4, deleting
    // item 1 moves it to 3.
    if (index < stylesLibrary_) --stylesLibrary_;
    UpdateListeners(L"TextureFillLibraryList");
}

const WCmnUI_List& FillListsDatasource::Textures(const NvxStringT& library, bool dialog) {
    TextureList& cached = (dialog ? dialogTextures_ : dockerTextures_)[CacheKey(library)];
    // A flag is used instead of the item count, so that a library with no textures is also asked
    // only once. The exchange sets the flag and answers its old value in one step.
    if (!std::exchange(cached.built, true)) {
        const unsigned count = TXRSVR_GetNumberOfTextures(library);
        cached.items.Reserve(count);
        TexturePreviews::AddTo(cached.items, library, count);
    }
    return cached.items;
}

WCmnUI_List FillListsDatasource::RenderTextureFillList(const NvxStringT& library, bool dialog) {
    return Textures(library, dialog);
}

const WCmnUI_ListItem& FillListsDatasource::FindTextureFill(unsigned index, const NvxStringT& library) {
    // The answer refers to the cached list, so it must not be kept across RebuildTextureFillList,
    // which empties that list. The same holds for FindTextureDialogFill.
    return Textures(library, false).FindByChunkData(WCmnUI_ChunkData(index));
}

const WCmnUI_ListItem& FillListsDatasource::FindTextureDialogFill(unsigned index, const NvxStringT& library) {
    return Textures(library, true).FindByChunkData(WCmnUI_ChunkData(index));
}

void FillListsDatasource::RebuildTextureFillList(const NvxStringT& library) {
    for (TextureLists* lists : {&dockerTextures_, &dialogTextures_}) {
        // Uses find so that a library nobody has listed gets no entry. Nothing is built here: the
        // next call of Textures does that.
        if (const auto found = lists->find(CacheKey(library)); found != lists->end()) {
            found->second.items.RemoveAll();
            // Must go with the removal above. If the flag stayed set, Textures would keep
            // answering the emptied list.
            found->second.built = false;
        }
    }
}

WCmnUI_List FillListsDatasource::GetTwoColorPatternFillList() {
    if (twoColorPatterns_.GetCount() > 0) return twoColorPatterns_;
    const FOMMonoBmpMgr& manager = FOMMonoBmpMgr::GetInst();
    for (int i = 0; i < manager.GetCount(); ++i) {
        HBX_FILL fill{.type = HbxFillType::MonoBitmap};
        // The defaults come first, since the bitmap set after them must be the one that stays.
        FILLSetDefaultHBXMonoBitmapEx(&fill.monoBitmap, 0);
        fill.monoBitmap.bitmap = manager.GetBitmap(i);
        AddPicture(twoColorPatterns_, i, PreviewOf<FillPreviews::FillPreviewCommon>(fill));
    }
    return twoColorPatterns_;
}

WCmnUI_List FillListsDatasource::GetHatchLibList() {
    if (hatchLibraries_.GetCount() > 0) return hatchLibraries_;
    const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    // Without a manager the list stays empty, so the next call tries again.
    for (int i = 0; manager && i < manager->GetLibraryCount(); ++i) {
        // The item shows the display name, while its data string holds the library's own name, by
        // which FindHatchFill searches.
        hatchLibraries_.AddItem(manager->GetLibraryDisplayName(i), 0, manager->GetLibraryName(i));
    }
    return hatchLibraries_;
}

WCmnUI_ListItem FillListsDatasource::FindHatchFill(const NvxStringT& library) {
    return GetHatchLibList().FindByDataString(library);
}

WCmnUI_List FillListsDatasource::GetHatchFillList() {
    const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    // The list is made again only when another library has become current. Without a manager the
    // last list is answered.
    if (manager && manager->GetCurrentLibraryId() != listedHatchLibrary_) RegenerateHatchFillList(*manager);
    return hatches_;
}

void FillListsDatasource::RegenerateHatchFillList(const WFOM_HatchLibMgr& manager) {
    // The id and the items change together, because GetHatchFillList judges by the id whether the
    // items still fit.
    listedHatchLibrary_ = manager.GetCurrentLibraryId();
    hatches_.RemoveAll();
    for (int i = 0; i < manager.GetHatchCount(); ++i) {
        HBX_FILL fill{.type = HbxFillType::Hatch};
        FILLSetDefaultHBXHatch(&fill.hatch);
        // Runs after the defaults are set, so that what the library supplies is not overwritten by
        // them.
        manager.GetHatch(i, nullptr, &fill);
        AddPicture(hatches_, i, PreviewOf<FillPreviews::HatchFillPreviewImage>(fill));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event fixes the signature.
void FillListsDatasource::OnHatchLibraryChanged(NvxStringT library) {
    const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    // A change in a library that is not listed needs no work, because GetHatchFillList makes the
    // list anew once that library becomes current.
    if (manager && manager->GetLibraryId(library) == listedHatchLibrary_) RegenerateHatchFillList(*manager);
}

NvxStringT FillListsDatasource::GetFountainFillCustomNodePosLTxtLabel() const {
    return GetString(L"1ca0e2f8-14bc-4d32-92bb-0fdc13bb8a87");
}
