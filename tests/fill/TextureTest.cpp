/*
 * Checks how a texture fill shows its parameters in twelve slots and how choices, values, locks,
 * colours and size options get back into the document. Three suite names share one fixture and
 * only group the tests. Edits travel from a property to the host and return as a changed style;
 * one editor holds that return back, which separates what the editor does by itself from what the
 * host's answer causes. Draws are random, so those tests repeat them and check ranges and
 * collected values.
 */
#include "TextureTest.h"

#include <NvxFOMUI/Functions.h>

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using Layout = NvxHarness::TextureStyle::Layout;
using enum TextureAttribute::Kind;

using Textures = TextureTest;
using TextureColors = TextureTest;
using TextureOptions = TextureTest;

// Sent as one entry with commas, so it is compared as a whole.
constexpr const wchar_t* kItems =
    L"CurrentTextureFillItem,CurrentTextureFillDialogItem,CurrentTextureFillItemAmbiguous";

/// A host that hands the style back only when it is told to.
class DeferringEditor : public RecordingEditor {
public:
    using RecordingEditor::RecordingEditor;

    // Keeps only the latest value, so a second edit before Flush replaces the first.
    void ApplyProperty(const Styles::PropertyKey&, const Any& value, void*, void*) override { pending_ = value; }
    // The qualified call goes past the override, which would only store the value again.
    void Flush() { RecordingEditor::ApplyProperty(Texture_Info, pending_, nullptr, nullptr); }

private:
    Any pending_;
};

Sample::DockerOptions Deferring() {
    return {.makeEditor = [](Sample::Document& document) { return std::make_unique<DeferringEditor>(document); }};
}

TEST_F(Textures, ShowTheirParametersInTwoColumns) {
    Choose(kCloth);
    EXPECT_EQ(Text(L"TextureName"), L"Cloth");
    EXPECT_EQ(Text(L"TextureStyle"), L"Plain weave:");
    EXPECT_EQ(Int(L"TextureParameterType7"), 1);
    EXPECT_EQ(Int(L"TextureParameterType8"), 3);
    EXPECT_EQ(Get<double>(Editor(), L"TextureParameterMinRange4"), -50);
    EXPECT_EQ(Get<double>(Editor(), L"TextureParameterMaxRange4"), 50);

    Choose(kClouds);
    const Texts names{L"Variation", L"Detail", L"Cover %", L"", L"", L"", L"Sky", L"Cloud", L"", L"", L"", L""};
    // Slots 1 to 6 are the left column, 7 to 12 the right. A colour slot reports its first
    // component as its value, here 20 for Sky.
    const int values[] = {7, 4, 50, 0, 0, 0, 20, 100, 0, 0, 0, 0};
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(Text(Slot(L"TextureParameterName", slot)), names[slot - 1]);
        EXPECT_EQ(Int(Slot(L"TextureParameterUsed", slot)), !names[slot - 1].IsEmpty());
        EXPECT_EQ(Int(Slot(L"TextureParameterValue", slot)), values[slot - 1]);
        EXPECT_EQ(Int(Slot(L"TextureParameterLock", slot)), slot == 3);
    }
}

TEST_F(Textures, AreChosenByLibraryAndIndex) {
    EXPECT_EQ(Item(L"CurrentTextureFillLibraryItem").GetString(), L"Styles");
    const Picture clouds = Preview();

    ChooseLibrary(L"Samples");
    EXPECT_THAT(Sent(), testing::Contains(L"TextureFillList"));
    EXPECT_EQ(Text(L"TextureName"), L"Embers");
    EXPECT_EQ(Item(L"CurrentTextureFillLibraryItem").GetString(), L"Samples");
    Set(Editor(), L"CurrentTextureFillDialogItem", Get<WCmnUI_List>(Editor(), L"TextureFillList").GetAtIndex(1));
    EXPECT_EQ(FieldText(Info().texture), L"texture.jade");
    EXPECT_EQ(CurrentIndex(), 1U);
    EXPECT_FALSE(Preview() == clouds);
    EXPECT_TRUE(Preview() == Preview(L"CurrentTextureFillDialogItem"));

    ChooseLibrary(L"Styles");
    EXPECT_EQ(FieldText(Info().library), L"NuvexDefaultID_10000");
    EXPECT_EQ(CurrentIndex(), 0U);
    EXPECT_TRUE(Preview() == clouds);

    Editor().TakeEdits();
    Set(Editor(), L"CurrentTextureFillLibraryItem", WCmnUI_ListItem(L"Unknown"));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
}

TEST_F(Textures, AChoiceNotifiesEverySlotOnce) {
    // The host sends nothing back here, so the count is what the choice itself sends.
    Open(Deferring());
    SelectNew(L"Texture");
    Choose(kMarble);

    const Texts sent = Sent();
    ASSERT_EQ(sent.size(), 24U);
    EXPECT_EQ(sent.front(), kItems + NvxStringT(L",TextureName,TextureStyle,CanDeleteTexture"));
    for (const wchar_t* stem :
         {L"TextureParameterName", L"TextureParameterUsed", L"TextureParameterLock", L"TextureParameterType",
          L"TextureParameterMinRange", L"TextureParameterMaxRange", L"TextureParameterValue", L"TextureColor"}) {
        for (int slot = 1; slot <= 12; ++slot) {
            const auto covers = [&](const NvxStringT& names) { return NotificationCovers(names, Slot(stem, slot)); };
            // An entry may name several properties. The 24 entries together cover 8 * 12 = 96 slot
            // names, none of them twice.
            EXPECT_EQ(std::ranges::count_if(sent, covers), 1) << stem << slot;
        }
    }
}

TEST_F(Textures, HaveNoItemsUnlessAllObjectsAreTextured) {
    Select({SelectedFill(), UniformFill(kRed)});
    for (const wchar_t* name :
         {L"CurrentTextureFillItem", L"CurrentTextureFillDialogItem", L"CurrentTextureFillLibraryItem"}) {
        EXPECT_TRUE(Item(name).IsEmpty()) << name;
    }
}

TEST_F(Textures, CanBeChosenByLibraryWithoutACatalogue) {
    const WCmnUI_ListItem samples = Catalogue().GetTextureFillLibraryList().GetAtIndex(1);
    Open({.withCatalogue = false});
    SelectNew(L"Texture");
    Set(Editor(), L"CurrentTextureFillLibraryItem", samples);
    EXPECT_EQ(Text(L"TextureName"), L"Embers");
    EXPECT_TRUE(Item(L"CurrentTextureFillLibraryItem").IsEmpty());
}

TEST_F(Textures, StayAsTheyAreWhenTheServiceFails) {
    const HBX_TXRINFO before = Info();
    const NvxHarness::Failing unreadable("TXR_LibGetTextureByName");
    Choose(kMarble);
    // One edit is still applied, but the record keeps its old content, as the last check shows.
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Texture_Info"));
    EXPECT_EQ(Text(L"TextureName"), L"");
    EXPECT_EQ(Text(L"TextureStyle"), L"");
    EXPECT_EQ(Int(L"TextureParameterUsed1"), 0);

    Set(Editor(), L"TextureParameterValue1", 99);
    Invoke(Editor(), L"OnRandomize");
    EXPECT_EQ(Info(), before);
}

TEST_F(Textures, ApplyAValueOnlyWhenItChangesAParameter) {
    Set(Editor(), L"TextureParameterValue3", 50);
    Set(Editor(), L"TextureName", L"Other");
    EXPECT_THAT(Sent(), IsEmpty());
    // Clouds leaves slot 12 unused: the property is notified, so a control can read it again, but
    // no edit follows. Repeating the value of a lock sends nothing.
    Set(Editor(), L"TextureParameterValue12", 5);
    Set(Editor(), L"TextureParameterLock1", 1);
    Set(Editor(), L"TextureParameterLock1", 1);
    EXPECT_THAT(Sent(), ElementsAre(L"TextureParameterValue12", L"TextureParameterLock1"));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    const Picture before = Preview();
    Set(Editor(), L"TextureParameterValue3", 70000);
    const Texts sent = Sent();
    EXPECT_THAT(Texts(sent.end() - 2, sent.end()), ElementsAre(kItems, L"TextureParameterValue3"));
    // Values are kept in sixteen bits: 70000 - 65536 = 4464.
    EXPECT_EQ(Info().parameters[2][0], 4464);
    EXPECT_FALSE(Preview() == before);

    Doc().Undo();
    EXPECT_EQ(Int(L"TextureParameterValue3"), 50);
    EXPECT_TRUE(Preview() == before);
}

TEST_F(Textures, KeepTheirLocksThroughDrawsAndEdits) {
    Set(Editor(), L"TextureParameterLock1", 1);
    Set(Editor(), L"TextureParameterLock7", 1);
    Set(Editor(), L"TextureParameterLock3", 0);
    Set(Editor(), L"TextureParameterValue2", 9);
    Binding::BoundProperty<int> lock(Editor(), L"TextureParameterLock1");

    std::set<int> covers;
    for (int draw = 0; draw < 20; ++draw) {
        Invoke(Editor(), L"OnRandomize");
        EXPECT_EQ(Info().parameters[0][0], 7);
        EXPECT_THAT(Info().parameters[3], ElementsAre(20, 48, 86, 0));
        EXPECT_THAT(Int(L"TextureParameterValue2"), AllOf(Ge(1), Le(12)));
        covers.insert(Int(L"TextureParameterValue3"));
    }
    // At least four different values in 20 draws show that an unlocked slot really is drawn; slots
    // 1 and 7 are locked and must not move.
    EXPECT_GT(covers.size(), 3U);
    EXPECT_EQ(lock.GetValue(), 1);

    // Choosing a texture sets the locks afresh, even if it is the one already on show.
    Choose(kClouds);
    EXPECT_EQ(lock.GetValue(), 0);
    EXPECT_EQ(Int(L"TextureParameterLock3"), 1);
}

TEST_F(Textures, KeepTheirLocksWhenTheHostAnswersLater) {
    Open(Deferring());
    SelectNew(L"Texture");
    Set(Editor(), L"TextureParameterLock1", 1);
    Invoke(Editor(), L"OnRandomize");
    // The answer to the draw arrives only now and must not clear the lock.
    dynamic_cast<DeferringEditor&>(Editor()).Flush();
    EXPECT_EQ(Int(L"TextureParameterLock1"), 1);
    EXPECT_EQ(Int(L"TextureParameterValue1"), 7);
}

TEST_F(Textures, OddRecordsAreNeitherShownNorDrawnOutOfPlace) {
    // Layout starts with row and column, counted from 0: the grid has rows 0 to 5 and columns 0
    // and 1, and the slot is column * 6 + row + 1, so Nine at 5, 1 is slot 12. Row 6 and column 2
    // lie outside and are neither shown nor drawn.
    SelectStyle(
        {{.name = L"First", .kind = kNumber, .initial = {1}, .minimum = -3, .maximum = -2},
         {.name = L"Row 6", .kind = kNumber, .initial = {200}, .layout = Layout{6, 0, 1}},
         {.name = L"Column 2", .kind = kNumber, .initial = {300}, .layout = Layout{0, 2, 1}},
         {.name = L"No choice", .kind = kNumber, .initial = {40}, .minimum = 5, .maximum = 4},
         {.name = L"Reversed", .kind = kNumber, .initial = {50}, .minimum = 9, .maximum = -9},
         {.name = L"Widest", .kind = kNumber, .initial = {}, .minimum = -32768, .maximum = 32767},
         {.name = L"Nine", .kind = kCMYK, .initial = {}, .minimum = 8, .maximum = 8, .layout = Layout{5, 1, 9}}});
    HBX_FILL fill = SelectedFill();
    // The count goes far beyond the seven records, so reading has to stop at a limit of its own.
    fill.texture.info.parameterCount = 65535;
    Select({fill});
    EXPECT_EQ(Text(L"TextureParameterName1"), L"First");
    EXPECT_EQ(Text(L"TextureParameterName7"), L"");
    EXPECT_EQ(Text(L"TextureParameterName12"), L"Nine");
    Set(Editor(), L"TextureParameterValue7", 1);
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    std::set<int> firsts;
    for (int draw = 0; draw < 40; ++draw) {
        Invoke(Editor(), L"OnRandomize");
        const auto values = Info().parameters;
        firsts.insert(values[0][0]);
        // Two of these records lie outside the grid and two have a minimum above the maximum, so a
        // draw leaves their initial values.
        EXPECT_THAT((std::array{values[1][0], values[2][0], values[3][0], values[4][0]}),
                    ElementsAre(200, 300, 40, 50));
        EXPECT_LT(values[5][0], 0) << "a draw is at most 32767 above the minimum";
        EXPECT_THAT(values[6], Each(8));
        EXPECT_THAT(values[7], Each(0));
    }
    // Both ends of the range can be drawn, and 40 draws make it practically certain that both
    // occur.
    EXPECT_THAT(firsts, ElementsAre(-3, -2));

    TXR_TextureRandomize(&fill);
    EXPECT_EQ(fill.texture.info.parameters[4][0], 50);

    Set(Editor(), L"SaveTextureCurrentLibrary", WCmnUI_ListItem(L"Odd ones"));
    Invoke(Editor(), L"OnSaveTextureAsOk");
    Choose(0);
    EXPECT_THAT(Info().parameters[6], Each(8));
}

TEST_F(TextureColors, AreStoredInTheModelOfTheirParameter) {
    // Components are stored in percent: RGB 255, 127, 1 becomes 100, 50, 0, and 50 percent reads
    // back as 128, not 127. The hue of an HSB colour stays in degrees, 240 for blue, and red in
    // CMYK is 0, 100, 100, 0.
    const struct {
        Style texture;
        CLR_COLORSPEC picked;
        HBX_TXRPARM stored;
        CLR_COLORSPEC shown;
    } cases[] = {
        {kClouds, CLR_COLORSPEC::MakeRGB(255, 127, 1), {100, 50, 0, 0}, CLR_COLORSPEC::MakeRGB(255, 128, 0)},
        {kMarble, kBlue, {240, 100, 100, 0}, CLR_COLORSPEC::MakeHSB(240, 255, 255)},
        {kWood, kRed, {0, 100, 100, 0}, CLR_COLORSPEC::MakeCMYK(0, 255, 255, 0)},
    };
    for (const auto& [texture, picked, stored, shown] : cases) {
        Choose(texture);
        const Picture before = Preview();
        Picker(L"TextureColor7SelectionContextAsAny").Choose(picked);
        EXPECT_EQ(Info().parameters[3], stored);
        EXPECT_EQ(Picker(L"TextureColor7SelectionContextAsAny").Color(), shown);
        EXPECT_FALSE(Preview() == before);
    }
}

TEST_F(TextureColors, HaveBlankSwatchesWhileTheTexturesDiffer) {
    const HBX_FILL clouds = SelectedFill();
    Choose(kCloth);
    Select({clouds, SelectedFill()});
    EXPECT_EQ(Swatch(L"TextureColor7", L"TextureColor7ImageList").Pixel(4, 4), Picture::kWhite);
}

TEST_F(TextureColors, ChangeNothingButColourParameters) {
    // 5 is no colour, and 12 and -1 lie outside the slots counted from 0, so nothing is even
    // notified. Slots 1 and 9, a number and an unused one, are notified but not changed.
    Editor().SetTextureColor7Spec(Any(5));
    Editor().SetTextureColor(12, kRed);
    Editor().ApplyTextureParameterValue(-1);
    EXPECT_THAT(Sent(), IsEmpty());
    Editor().SetTextureColor1Spec(Any(kRed));
    Editor().SetTextureColor9Spec(Any(kRed));
    EXPECT_THAT(Sent(), ElementsAre(L"TextureColor1", L"TextureColor9"));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
}

TEST_F(TextureOptions, ApplyAsSoonAsBothAreAcceptable) {
    Binding::BoundProperty<NvxStringT> size(Editor(), L"TextureMaximumBitmapSize");
    // Three bytes a pixel and a square tile: 2049 * 2049 * 3 = 12,595,203, and for width 65 it is
    // 65 * 65 * 3 = 12,675.
    EXPECT_EQ(size.GetValue(), L"Largest bitmap: 12,595,203 bytes");
    EXPECT_EQ(Item(L"TextureBitmapResolution").GetItemData(), 7U);

    Set(Editor(), L"TextureMaxTileWidth", Get<WCmnUI_List>(Editor(), L"TextureTileWidthList").GetAtIndex(0));
    // Spaces around the number are dropped; the property reads back as 96.
    Set(Editor(), L"TextureBitmapResolution", WCmnUI_ListItem(L" 96 "));
    EXPECT_EQ(Sent().back(), L"ApplyTextureEnabled");
    EXPECT_EQ(size.GetValue(), L"Largest bitmap: 12,675 bytes");
    EXPECT_EQ(Info().maxTileWidth, 65);
    EXPECT_EQ(Info().resolution, 96);
    EXPECT_EQ(Item(L"TextureBitmapResolution"), WCmnUI_ListItem(L"96", 0, L"96"));
}

TEST_F(TextureOptions, RefuseWhatIsNoNumberOrOutOfRange) {
    for (const wchar_t* property : {L"TextureBitmapResolution", L"TextureMaxTileWidth"}) {
        // 65836 would become 300 if cut to sixteen bits, and the last text is too large for 64
        // bits, so the range must be checked before any narrowing.
        for (const wchar_t* text : {L"", L"wide", L"300x", L"120.5", L"-75", L"65836", L"99999999999999999999"}) {
            Set(Editor(), property, WCmnUI_ListItem(text));
            EXPECT_EQ(Int(L"ApplyTextureEnabled"), 0) << property << ' ' << text;
        }
        // Called for its effect: reading the property puts the refused text aside, and Apply is
        // possible again.
        Item(property);
        EXPECT_EQ(Int(L"ApplyTextureEnabled"), 1);
    }
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    const HBX_TXRINFO before = Info();
    Set(Editor(), L"TextureBitmapResolution", WCmnUI_ListItem());
    // 65 alone is acceptable, but the empty resolution holds it back, so Apply writes the old
    // record again.
    Set(Editor(), L"TextureMaxTileWidth", WCmnUI_ListItem(L"65"));
    Invoke(Editor(), L"OnTextureApply");
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Texture_Info"));
    EXPECT_EQ(Info(), before);
}

TEST_F(TextureOptions, DoNotCarryOverFromAnotherObject) {
    HBX_FILL narrow = SelectedFill();
    narrow.texture.info.maxTileWidth = 129;
    // The width applied along with a new resolution must come from the newly selected object, not
    // from the one selected before it.
    Select({narrow});
    Set(Editor(), L"TextureBitmapResolution", WCmnUI_ListItem(L"75"));
    EXPECT_EQ(Info().maxTileWidth, 129);
}

}  // namespace
