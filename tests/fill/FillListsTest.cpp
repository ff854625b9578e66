/*
 * Checks the lists of fill types, categories, PostScript procedures, textures, two-colour patterns
 * and hatches that the catalogue offers. Rows are read by the name of a bound property or through
 * a finder, then compared with fixed tables or with the manager that owns the data. Several tests
 * then change a library and check when the catalogue takes the change up. A list taken earlier
 * keeps its rows, so the order of taking it, notifying and reading again matters.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/PostScript.h>
#include <NvxHost/textures/TextureService.h>
#include <Sample/BindingReference.h>

#include "EditorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Fountain = ClrFountainFillType;

class FillLists : public EditorTest {
protected:
    WCmnUI_List List(std::wstring_view name) { return Get<WCmnUI_List>(Catalogue(), name); }

    // Pairs the text of a row with its data as a 32-bit number, so that one matcher checks order,
    // texts and codes together.
    std::vector<std::pair<NvxStringT, std::uint32_t>> TextsAndChunks(std::wstring_view name) {
        std::vector<std::pair<NvxStringT, std::uint32_t>> rows;
        for (const auto& item : List(name)) rows.emplace_back(item.GetString(), item.GetData().As<std::uint32_t>());
        return rows;
    }
};

// The description is compared as one string, so a binding that is renamed, retyped, added or moved
// fails here.
TEST_F(FillLists, Bindings) {
    EXPECT_EQ(Sample::DescribeBindings(Catalogue()),
              "[FillListsDatasource]\n"
              "FillTypeList\tr\tWCmnUI_List\n"
              "UniformFillTypeList\tr\tWCmnUI_List\n"
              "UniformFillTypeListGridSize\tr\tCSize\n"
              "PostScriptFillList\tr\tWCmnUI_List\n"
              "PostScriptFillItems\tr\tWXmlNode\n"
              "TextureFillLibraryList\tr\tWCmnUI_List\n"
              "FillCategoryItems\tr\tWCmnUI_List\n"
              "TwoColorPatternFillList\tr\tWCmnUI_List\n"
              "HatchLibList\tr\tWCmnUI_List\n"
              "HatchFillList\tr\tWCmnUI_List\n"
              "PercentLabel\tr\tNvxStringT\n"
              "FountainFillCustomNodePosLTxtLabel\tr\tNvxStringT\n");
}

TEST_F(FillLists, FillTypesAreFoundByTypeAndOnlyFountainsByKind) {
    const auto find = [&](HbxFillType type, int fountain) {
        return Catalogue().FindFillType(type, Fountain(fountain));
    };
    // The data holds the fill type in its low half and the fountain kind in its high half, where
    // other types have 1. TwoColor asked for with kind 3 therefore still gives 0x10007.
    EXPECT_EQ(find(HbxFillType::TwoColor, 3).GetData().As<int>(), 0x10007);
    EXPECT_EQ(find(HbxFillType::PostScript, 2).GetString(), L"PostScript");
    // Kinds run from 1 for linear to 4 for square, so 5 has no row and the lookup falls back to
    // None.
    EXPECT_EQ(find(HbxFillType::Fountain, 5), WCmnUI_ListItem(L"None"));
    // The way back splits 0x40002 into the fountain type, 2, and the kind, 4.
    EXPECT_EQ(Catalogue().GetFillTypeFromData(find(HbxFillType::Fountain, 4)),
              std::tuple(HbxFillType::Fountain, Fountain::Square));

    EXPECT_THAT(TextsAndChunks(L"FillTypeList"),
                ElementsAre(Pair(L"None", 0x10000), Pair(L"Uniform", 0x10001), Pair(L"Linear", 0x10002),
                            Pair(L"Radial", 0x20002), Pair(L"Conical", 0x30002), Pair(L"Square", 0x40002),
                            Pair(L"Two-colour pattern", 0x10007), Pair(L"Full-colour pattern", 0x1000a),
                            Pair(L"Bitmap pattern", 0x10009), Pair(L"Texture", 0x1000b), Pair(L"PostScript", 0x10006),
                            Pair(L"Hatch", 0x1000c)));
}

TEST_F(FillLists, CategoriesUniformKindsAndTileSizes) {
    std::vector<int> categories;
    for (const auto& item : List(L"FillCategoryItems")) categories.push_back(static_cast<int>(item.GetItemData()));
    // The order of the rows is fixed but not numeric: 3 comes after 7.
    EXPECT_THAT(categories, ElementsAre(0, 1, 2, 6, 4, 5, 7, 3, 8));

    EXPECT_EQ(Get<CSize>(Catalogue(), L"UniformFillTypeListGridSize"), (CSize{1, 10}));
    // Codes 17 and 3 share one text, and code 1 has no row and gives an empty one. The first
    // element spells out its pair type because the braced ones after it cannot be deduced alone.
    for (const auto& [code, text] : {std::pair(0U, L"Palette"), {17, L"CMYK"}, {3, L"CMYK"}, {8, L"Grey"}, {1, L""}}) {
        EXPECT_EQ(Catalogue().FindUniformFillType(code).GetString(), text) << code;
    }

    // The default size depends on the unit passed in: 500,000 for the small tile in millimetres,
    // 1,524,000 for the large one in feet.
    EXPECT_EQ(Catalogue().GetDefaultPatternFillTileSize_Small().GetValueForUnitBase(Unit::kMillimetre, 1), 500'000);
    EXPECT_EQ(Catalogue().GetDefaultPatternFillTileSize_Large().GetValueForUnitBase(Unit::kFoot, 1), 6 * 254'000);
}

TEST_F(FillLists, ProceduresComeAsAListAndAsItems) {
    UFNName name{};
    ASSERT_TRUE(UFNGetStringFromID(2, name));
    EXPECT_EQ(Catalogue().FindPostScriptFill(2).GetString(), name.data());
    // The id appears twice in the node, as guid and as colId, and the name has to pass through
    // FieldText before it can be compared.
    EXPECT_EQ(Catalogue().FindPostScriptFillItem(2).ToString(),
              LR"(<itemData type="statusText" guid="2" text=")" + NvxUtl::FieldText(name) + LR"(" colId="2"/>)");
    EXPECT_EQ(Get<WXmlNode>(Catalogue(), L"PostScriptFillItems").SelectNodes(L"itemData").size(),
              List(L"PostScriptFillList").GetCount());

    // An unknown id gives an empty item or an invalid node, which callers can test for; it does
    // not throw.
    EXPECT_TRUE(Catalogue().FindPostScriptFill(999).IsEmpty());
    EXPECT_FALSE(Catalogue().FindPostScriptFillItem(999).IsValid());
    // Called directly with 0 as its last argument, the callback must still return 1.
    EXPECT_EQ(FillListsDatasource::OnEnumPostScriptTexture(1, L"Lost", 0), 1);
}

TEST_F(FillLists, TextureLibrariesAreAddedAndDeletedOnce) {
    // Has to exist before the first change, since it records what is sent from then on. Take
    // empties the record, so the later check sees the deletions alone.
    Notifications sent(Catalogue());
    Catalogue().AddTextureFillLibrary(L"Mine");
    Catalogue().AddTextureFillLibrary(L"Mine");
    EXPECT_THAT(sent.Take(), ElementsAre(L"TextureFillLibraryList"));
    // Adding the same name twice makes the list one longer than the folder's count, not two.
    EXPECT_EQ(List(L"TextureFillLibraryList").GetCount(), TXR_FolderGetNumLibs() + 1);
    EXPECT_EQ(Catalogue().GetStyleLibItem().GetData().As<unsigned>(), 10000U);

    Catalogue().DeleteTextureFillLibrary(L"Mine");
    Catalogue().DeleteTextureFillLibrary(L"Mine");
    EXPECT_THAT(sent.Take(), ElementsAre(L"TextureFillLibraryList"));
    EXPECT_EQ(List(L"TextureFillLibraryList").Find(L"Mine"), -1);
}

TEST_F(FillLists, ALibraryOfAnEarlierRunIsListedUnderItsOwnName) {
    // Library indexes start at 0, so writing at the count puts the name just behind the last
    // existing library.
    ASSERT_TRUE(TXR_FolderWriteLibNameIndex(TXR_FolderGetNumLibs(), L"Mine"));
    EXPECT_THAT(TextsAndChunks(L"TextureFillLibraryList").back(), Pair(L"Mine", 0));
    // The numeric data of such a row is 0, so the row has to be found by its data string, which is
    // the library name.
    EXPECT_EQ(List(L"TextureFillLibraryList").FindByDataString(L"Mine").GetString(), L"Mine");
}

TEST_F(FillLists, TextureListsAreKeptUntilRebuiltUnderEitherNameOfTheDefaultLibrary) {
    // These two copies keep the earlier rows, so that their pictures can be compared with those
    // made after the rebuild.
    const WCmnUI_List docker = Catalogue().GetTextureFillList({});
    const WCmnUI_List dialog = Catalogue().GetTextureFillDialogList({});
    EXPECT_EQ(docker.GetCount(), TXRSVR_GetNumberOfTextures({}));
    EXPECT_EQ(Catalogue().FindTextureFill(1, {}), docker.GetAtIndex(1));
    EXPECT_EQ(Catalogue().FindTextureDialogFill(1, {}), dialog.GetAtIndex(1));
    EXPECT_NE(docker.GetAtIndex(1).GetImage(), dialog.GetAtIndex(1).GetImage());
    EXPECT_TRUE(Catalogue().FindTextureFill(0, L"Unknown").IsEmpty());

    // This name and the empty one mean the same library. One rebuild replaces the pictures of both
    // the docker list and the dialog list.
    Catalogue().RebuildTextureFillList(L"NuvexDefaultID_10000");
    EXPECT_NE(Catalogue().FindTextureFill(1, {}).GetImage(), docker.GetAtIndex(1).GetImage());
    EXPECT_NE(Catalogue().FindTextureDialogFill(1, {}).GetImage(), dialog.GetAtIndex(1).GetImage());
}

TEST_F(FillLists, ATexturePictureOutlivesItsListAndShowsItsOwnTexture) {
    const auto held = [&](unsigned index) {
        // Takes a reference of its own to the picture, because the list it came from is a
        // temporary that ends with this statement.
        return Framework::ImageRef<>::Share(Catalogue().GetTextureFillList({}).GetAtIndex(index).GetImage());
    };
    const Framework::ImageRef<> first = held(0);
    const Framework::ImageRef<> second = held(1);
    // Two rebuilds in a row leave the catalogue well past the list that supplied the pictures.
    Catalogue().RebuildTextureFillList({});
    Catalogue().RebuildTextureFillList({});

    const Picture shown(40, 40);
    const Picture expected(40, 40);
    const Picture other(40, 40);
    shown.Draw(second.get());
    const CRect whole(0, 0, 40, 40);
    TXRSVR_IndexedPaintThumbnail(expected.Dc(), L"", 1, &whole, 40, 40);
    // Texture 0 is drawn as a counter-check: it must differ, or the match with texture 1 would
    // prove nothing.
    other.Draw(first.get());
    EXPECT_TRUE(shown == expected);
    EXPECT_FALSE(shown == other);
}

TEST_F(FillLists, PicturesRenderWhenDrawnAndNotWhenListed) {
    // Counts calls from here on, so it must stand before the lists are read.
    const NvxHarness::CallProbe renderings("UDIPolyCurve");
    const WCmnUI_List patterns = List(L"TwoColorPatternFillList");
    const WCmnUI_List hatches = List(L"HatchFillList");
    EXPECT_EQ(patterns.GetCount(), static_cast<std::size_t>(FOMMonoBmpMgr::GetInst().GetCount()));
    EXPECT_EQ(renderings.Count(), 0);

    for (const WCmnUI_List& list : {patterns, hatches}) {
        const Picture first(40, 40);
        const Picture second(40, 40);
        first.Draw(list.GetAtIndex(0).GetImage());
        second.Draw(list.GetAtIndex(1).GetImage());
        EXPECT_FALSE(first == second);
        EXPECT_EQ(list.GetAtIndex(1).GetData(), WCmnUI_ChunkData(1U));
    }
    // Two lists with two pictures drawn from each make four renderings, one for each draw.
    EXPECT_EQ(renderings.Count(), 4);
}

TEST_F(FillLists, HatchesFollowTheCurrentLibraryAndItsChanges) {
    WFOM_HatchLibMgr& manager = *FOMGetHatchLibMgr(true);
    const NvxStringT first = manager.GetLibraryName(0);
    const NvxStringT second = manager.GetLibraryName(1);
    EXPECT_EQ(Catalogue().FindHatchFill(second).GetString(), manager.GetLibraryDisplayName(1));

    const WCmnUI_List before = List(L"HatchFillList");
    HBX_FILL hatch{.type = HbxFillType::Hatch};
    // The hatch has to be fetched first, because DeleteHatch finds its target by the fill that
    // GetHatch wrote.
    ASSERT_TRUE(manager.GetHatch(0, nullptr, &hatch) && manager.DeleteHatch(&hatch, false));
    // The deletion was in the first library, the current one. News about the second must not cause
    // a new read, so the old count still stands.
    IAppEventBroadcaster::GetInstance().NotifyListeners1(L"HatchLibraryChanged", second);
    EXPECT_EQ(List(L"HatchFillList").GetCount(), before.GetCount());
    IAppEventBroadcaster::GetInstance().NotifyListeners1(L"HatchLibraryChanged", first);
    const WCmnUI_List after = List(L"HatchFillList");
    EXPECT_EQ(after.GetCount(), before.GetCount() - 1);

    // No notification is sent by the test here; changing the current library is enough for the
    // next read to show other hatches.
    manager.SetCurrentLibrary(second);
    EXPECT_EQ(List(L"HatchFillList").GetCount(), static_cast<std::size_t>(manager.GetHatchCount()));
    EXPECT_NE(List(L"HatchFillList").GetAtIndex(0), after.GetAtIndex(0));
}

TEST_F(FillLists, HatchListsWaitForTheManager) {
    {
        // While this object lives, the manager cannot be had. A notification in that state must do
        // no harm, and both lists come out empty.
        const NvxHarness::Failing noManager("FOMGetHatchLibMgr");
        IAppEventBroadcaster::GetInstance().NotifyListeners1(L"HatchLibraryChanged", L"Any");
        EXPECT_THAT(TextsAndChunks(L"HatchLibList"), IsEmpty());
        EXPECT_THAT(TextsAndChunks(L"HatchFillList"), IsEmpty());
    }
    // With the manager back, the lists must fill, so an empty result may not be kept as if it were
    // final.
    EXPECT_GT(List(L"HatchLibList").GetCount(), 0U);
    EXPECT_GT(List(L"HatchFillList").GetCount(), 0U);
}

}  // namespace
