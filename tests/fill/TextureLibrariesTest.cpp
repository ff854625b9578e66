/*
 * Saves, lists, deletes and damages textures in named libraries and checks that lists, document
 * and stored files agree. The helpers drive the editor's own commands: a save answers the dialog
 * from a handler, and Restart closes everything and opens it again, so later reads come from disk.
 * Last used names are kept apart from the texture on show, in one profile for libraries and
 * another for textures. Several tests write those names directly, then delete and see to which
 * neighbour they pass.
 */
#include "TextureTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Stored names, which differ from the shown ones: the lists display these two libraries as Styles
// and Samples.
constexpr const wchar_t* kStyles = L"NuvexDefaultID_10000";
constexpr const wchar_t* kSamples = L"library.samples";

class TextureLibraries : public TextureTest {
protected:
    // Confirmations are accepted unless a test sets this to false.
    TextureLibraries() { agree = true; }

    /// Null leaves what the dialog offers.
    void SaveAs(const wchar_t* library, const wchar_t* name) {
        // Registered before the command that opens the dialog. Null and empty differ: null skips
        // the assignment, while an empty text is written into the field.
        NvxHarness::OnDialog(FOMUIFillStyleUI::kSaveTextureAsDialog, [&](NvxHarness::Dialog&) {
            if (name) Set(Editor(), L"SaveTextureCurrentLibraryItem", name);
            if (library) Set(Editor(), L"SaveTextureCurrentLibrary", WCmnUI_ListItem(library));
            Invoke(Editor(), L"OnSaveTextureAsOk");
        });
        Invoke(Editor(), L"OnTextureAdd");
    }
    // A count can run past one library, since a deletion moves on to another texture: Delete(3 +
    // 4) empties Samples and then Styles.
    void Delete(int times = 1) {
        while (times-- > 0) Invoke(Editor(), L"OnTextureDelete");
    }
    void Restart() {
        Close();
        RestartHost();
        Open();
        SelectNew(L"Texture");
    }
    void Damage(const char* file, std::string_view from, std::string_view to) {
        // Changes the first occurrence only. If the text is missing, find returns npos and replace
        // throws, so a test cannot go on with an undamaged file.
        std::string bytes = ReadFile(Settings() / file);
        WriteFile(Settings() / file, bytes.replace(bytes.find(from), from.size(), to));
    }

    Texts ListedLibraries() {
        Texts texts;
        for (const auto& item : Catalogue().GetTextureFillLibraryList()) texts.push_back(item.GetString());
        return texts;
    }
    std::size_t ListedTextures() { return Get<WCmnUI_List>(Editor(), L"TextureFillList").GetCount(); }
    std::string Stored() { return ReadFile(Settings() / "textures.ini"); }

    static Texts Names(std::wstring_view library) {
        Texts names;
        for (HBX_TXRINFO::Name name; TXR_LibReadTxrNameIndex(library, names.size(), name);) {
            names.push_back(FieldText(name));
        }
        return names;
    }
    static NvxStringT LastUsed(std::wstring_view section, const NvxStringT& profile) {
        HBX_TXRINFO::Name name;
        TXR_ReadLastUsedName(section, name, profile);
        return FieldText(name);
    }
    static NvxStringT LastTexture(std::wstring_view library) {
        return LastUsed(library, GetUtilForTexture()->textureProfile);
    }
    // The library name is under Header in the folder profile, whereas a texture name is under its
    // library's name in the texture profile.
    static NvxStringT LastLibrary() { return LastUsed(L"Header", GetUtilForTexture()->folderProfile); }
};

TEST_F(TextureLibraries, ANewHostFindsASavedTextureWithItsValuesAndLocks) {
    Set(Editor(), L"TextureParameterLock7", 1);
    Set(Editor(), L"TextureParameterLock3", 0);
    // RGB 26, 51, 77 is stored in percent as 10, 20, 30. Slot 7 is Parameter3 below, because slots
    // 4 to 6 are empty and parameters count from 0.
    Picker(L"TextureColor7SelectionContextAsAny").Choose(CLR_COLORSPEC::MakeRGB(26, 51, 77));
    SaveAs(L"Mine", L"Dusk");

    const HBX_TXRINFO saved = Info();
    EXPECT_EQ(Text(L"TextureName"), L"Dusk");
    EXPECT_EQ(Item(L"CurrentTextureFillLibraryItem").GetString(), L"Mine");
    EXPECT_EQ(LastTexture(L"Mine"), L"Dusk");
    EXPECT_THAT(Stored(), HasSubstr("Parameter2 = %2050, 1\nParameter3 = %2010, 20, 30, 0\n"));

    Restart();
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples", L"Mine"));
    ChooseLibrary(L"Mine");
    EXPECT_EQ(Info(), saved);
    EXPECT_EQ(Int(L"TextureParameterLock7"), 1);
    EXPECT_EQ(Int(L"TextureParameterLock3"), 0);
}

TEST_F(TextureLibraries, AKnownNameIsReplacedInPlaceAndANewOneAppended) {
    ChooseLibrary(L"Samples");
    Choose(1);
    Set(Editor(), L"TextureParameterValue2", 9);
    SaveAs(nullptr, nullptr);
    EXPECT_EQ(ListedTextures(), 3U);
    // Only the first 31 characters of the name are kept, which drops " and more".
    SaveAs(nullptr, L"0123456789012345678901234567890 and more");

    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples"));
    EXPECT_THAT(Names(kSamples),
                ElementsAre(L"texture.embers", L"texture.jade", L"texture.picnic", L"0123456789012345678901234567890"));
    EXPECT_EQ(ListedTextures(), 4U);
    Choose(1);
    EXPECT_EQ(Int(L"TextureParameterValue2"), 9);

    SaveAs(L"", L"Picnic");
    Choose(2);
    EXPECT_EQ(Text(L"TextureStyle"), L"Veined stone:");
    EXPECT_THAT(Stored(), Not(HasSubstr("82, 12, 14")));
}

TEST_F(TextureLibraries, NothingChangesWithoutALibraryNameOrACatalogue) {
    SaveAs(L"", L"Clouds");
    SaveAs(L"", L"New");
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    Open({.withCatalogue = false});
    SelectNew(L"Texture");
    SaveAs(L"Mine", L"New");
    Editor().DeleteTexture(Info());
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    EXPECT_FALSE(exists(Settings() / "textures.ini"));
}

TEST_F(TextureLibraries, AFillWhoseTextureHasGoneIsSavedWithItsValues) {
    ChooseLibrary(L"Samples");
    const HBX_TXRINFO embers = Info();
    Delete();
    // Undo brings the fill back in the document but not the texture in the library, so the save
    // has only the fill's own values to go by.
    Doc().Undo();
    SaveAs(L"Mine", L"Rescued");
    Choose(0);
    EXPECT_EQ(Info().parameters, embers.parameters);
}

TEST_F(TextureLibraries, OddNamesAreStoredIntactAndTouchNoOtherEntry) {
    // Brackets, equals signs, semicolons and line breaks have a meaning in INI files, %41 reads
    // like an escaped A, Header is a section in use, and the last two names differ only in case.
    // The value 100 + i marks each library, so a mix-up shows after the restart.
    const Texts names{L"a]",     L"[b]",       L"c=d",
                      L"; e",    L"../f\\g",   L"h\r\n[library.samples]\n0=x",
                      L" i ",    L"%41",       L"Мрамор 大理石",
                      L"Header", L"Libraries", L"LastUsed",
                      L"1/a",    L"a",         L"A"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        Set(Editor(), L"TextureParameterValue1", static_cast<int>(100 + i));
        SaveAs(names[i].GetString(), names[i].GetString());
    }

    Restart();
    EXPECT_EQ(ListedLibraries().size(), 2 + names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ChooseLibrary(names[i]);
        EXPECT_THAT(Names(names[i]), ElementsAre(names[i]));
        EXPECT_EQ(Int(L"TextureParameterValue1"), static_cast<int>(100 + i));
        Delete();
    }
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples"));
    EXPECT_THAT(Names(kSamples), ElementsAre(L"texture.embers", L"texture.jade", L"texture.picnic"));
    EXPECT_EQ(LastLibrary(), kStyles);
}

TEST_F(TextureLibraries, DeletingAsksFirstAndByName) {
    EXPECT_EQ(Int(L"CanDeleteTexture"), 0);
    agree = false;
    // The %s must reach the question unchanged instead of being taken as a format directive.
    SaveAs(L"Mine", L"100%s");
    Delete();
    ChooseLibrary(L"Samples");
    Delete();
    EXPECT_EQ(Int(L"CanDeleteTexture"), 1);
    EXPECT_THAT(messages, ElementsAre(L"Delete the texture \"100%s\"?", L"Delete the texture \"Embers\"?"));
    EXPECT_EQ(Names(kSamples).size(), 3U);
}

TEST_F(TextureLibraries, DeletingMovesToTheNeighbourAsRenumbered) {
    ChooseLibrary(L"Styles");
    Choose(kMarble);
    Delete();
    EXPECT_EQ(Text(L"TextureName"), L"Wood");
    // Wood moves from index 2 to 1 once Marble is gone. Further down, with no texture after the
    // deleted one, the move goes back to the one before.
    EXPECT_EQ(CurrentIndex(), 1U);
    EXPECT_EQ(ListedTextures(), 3U);
    EXPECT_EQ(LastTexture(kStyles), L"texture.clouds");

    Choose(2);
    Delete();
    EXPECT_EQ(Text(L"TextureName"), L"Wood");
    EXPECT_EQ(CurrentIndex(), 1U);

    Choose(0);
    const HBX_TXRINFO clouds = Info();
    Delete();
    EXPECT_EQ(LastTexture(kStyles), L"texture.rings");
    // Called to empty the collected notifications, so the next check sees only the second deletion
    // of Clouds.
    Sent();
    Editor().DeleteTexture(clouds);
    EXPECT_THAT(Sent(), IsEmpty());

    Restart();
    EXPECT_THAT(Names(kStyles), ElementsAre(L"texture.rings"));
    EXPECT_THAT(Stored(), Not(HasSubstr("texture.marble")));
}

TEST_F(TextureLibraries, WhenTheNeighbourCannotBeLoadedDeletingShowsTheLastUsedTexture) {
    ChooseLibrary(L"Styles");
    Choose(kClouds);
    const HBX_TXRINFO clouds = Info();
    Choose(kWood);
    const HBX_TXRINFO wood = Info();
    Choose(kMarble);
    // Makes the texture about to be deleted the last used one, so that name has to pass to Wood.
    // Loading by index fails, yet Wood is shown through that name.
    TXR_WriteLastUsedName(kStyles, L"texture.marble", GetUtilForTexture()->textureProfile);
    {
        NvxHarness::Failing failing("TXRSVR_IndexedTxrGet");
        Delete();
    }
    EXPECT_EQ(Info(), wood);
    EXPECT_EQ(CurrentIndex(), 1U);
    EXPECT_EQ(Int(L"TextureParameterUsed1"), 1);

    // The last used texture is shown, and the list has it as the current one.
    TXR_WriteLastUsedName(kStyles, L"texture.clouds", GetUtilForTexture()->textureProfile);
    Choose(1);
    {
        NvxHarness::Failing failing("TXRSVR_IndexedTxrGet");
        Delete();
    }
    EXPECT_EQ(Info(), clouds);
    EXPECT_EQ(CurrentIndex(), 0U);
}

TEST_F(TextureLibraries, WhenNothingCanBeReadDeletingStillNamesATextureThatIsThere) {
    ChooseLibrary(L"Styles");
    Choose(kMarble);
    // Names a texture that does not exist, so neither the neighbour's data nor this name can be
    // loaded. The record must still get the neighbour's name.
    TXR_WriteLastUsedName(kStyles, L"texture.gone", GetUtilForTexture()->textureProfile);
    {
        NvxHarness::Failing failing("TXR_LibGetTextureByName");
        Delete();
    }
    EXPECT_EQ(FieldText(Info().texture), L"texture.rings");
    EXPECT_EQ(CurrentIndex(), 1U);
}

TEST_F(TextureLibraries, WhenTheNextLibraryCannotBeLoadedDeletingItsLastTextureShowsItsLastUsedOne) {
    SaveAs(L"Mine", L"Dusk");
    const HBX_TXRINFO dusk = Info();
    TXR_WriteLastUsedName(L"Header", kSamples, GetUtilForTexture()->folderProfile);
    ChooseLibrary(L"Samples");
    Delete(2);
    {
        NvxHarness::Failing failing("TXRSVR_IndexedTxrGet");
        Delete();
    }
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Mine"));
    EXPECT_EQ(Info(), dusk);
    EXPECT_EQ(Int(L"TextureParameterUsed1"), 1);
}

TEST_F(TextureLibraries, AfterDeletingTheCurrentItemIsTheTextureShownAndNotANamesakeInAnotherCase) {
    for (const wchar_t* name : {L"Dusk", L"X", L"dusk", L"Y", L"Z"}) SaveAs(L"Mine", name);
    ChooseLibrary(L"Mine");
    Choose(1);
    // X at index 1 is deleted and dusk moves there. A search that ignored case would stop at Dusk,
    // index 0.
    TXR_WriteLastUsedName(L"Mine", L"X", GetUtilForTexture()->textureProfile);
    Delete();
    EXPECT_EQ(Text(L"TextureName"), L"dusk");
    EXPECT_EQ(CurrentIndex(), 1U);
    EXPECT_EQ(LastTexture(L"Mine"), L"dusk");

    // Where the neighbour will not load, the last used texture is shown, and its own place is current.
    Choose(2);
    {
        NvxHarness::Failing failing("TXRSVR_IndexedTxrGet");
        Delete();
    }
    // Y was deleted at index 2, where Z now stands. Since Z will not load, dusk at index 1 is
    // shown.
    EXPECT_THAT(Names(L"Mine"), ElementsAre(L"Dusk", L"dusk", L"Z"));
    EXPECT_EQ(Text(L"TextureName"), L"dusk");
    EXPECT_EQ(CurrentIndex(), 1U);

    // A last used name that the library holds only in another case is the first name that matches it so.
    Choose(2);
    TXR_WriteLastUsedName(L"Mine", L"DUSK", GetUtilForTexture()->textureProfile);
    {
        NvxHarness::Failing failing("TXRSVR_IndexedTxrGet");
        Delete();
    }
    EXPECT_EQ(Text(L"TextureName"), L"Dusk");
    EXPECT_EQ(CurrentIndex(), 0U);
}

TEST_F(TextureLibraries, LastUsedNamesInAnotherCaseOfAnyScriptAreHandedOn) {
    for (const auto& [stored, written] : {std::pair{L"Жук", L"жук"}, {L"Éclair", L"éCLAIR"}, {L"Δelta", L"δELTA"}}) {
        SCOPED_TRACE(NvxUtils::String::ToUtf8(stored));
        SaveAs(stored, stored);
        SaveAs(stored, L"Next");
        ChooseLibrary(stored);
        Choose(0);
        // The two names differ in case only, in Cyrillic, Latin and Greek, so the entry counts as
        // naming the deleted texture and passes to Next.
        TXR_WriteLastUsedName(stored, written, GetUtilForTexture()->textureProfile);
        Delete();
        EXPECT_EQ(LastTexture(stored), L"Next");

        TXR_WriteLastUsedName(L"Header", written, GetUtilForTexture()->folderProfile);
        Delete();
        EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples"));
        EXPECT_EQ(LastLibrary(), kSamples);
        EXPECT_EQ(Item(L"CurrentTextureFillLibraryItem").GetString(), L"Samples");
        EXPECT_EQ(Text(L"TextureName"), L"Embers");
    }
}

TEST_F(TextureLibraries, ALibraryGoesWithItsLastTexture) {
    SaveAs(L"Mine", L"Dusk");
    TXR_WriteLastUsedName(L"Header", kSamples, GetUtilForTexture()->folderProfile);
    ChooseLibrary(L"Samples");
    Delete(3);
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Mine"));
    EXPECT_EQ(LastLibrary(), L"Mine");
    EXPECT_EQ(Text(L"TextureName"), L"Dusk");

    Delete();
    EXPECT_EQ(LastLibrary(), kStyles);
    EXPECT_EQ(Text(L"TextureName"), L"Clouds");
    EXPECT_THAT(Stored(), Not(HasSubstr("Mine")));
}

TEST_F(TextureLibraries, TheDefaultLibraryStaysButListsNoDeletedTexture) {
    ChooseLibrary(L"Samples");
    Delete(3 + 4);
    EXPECT_EQ(ListedTextures(), 0U);

    Restart();
    // Unlike the other libraries, Styles stays listed when it is empty.
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles"));
    EXPECT_THAT(Names(kStyles), IsEmpty());
}

TEST_F(TextureLibraries, DeletingTheOnlyLibraryLeavesTheDefaultTexture) {
    // Samples is written over the first entry and its old second entry is then removed, which
    // leaves it as the only library. The editor is opened again to read the changed list.
    TXR_FolderWriteLibNameIndex(0, kSamples);
    TXR_FolderDirDeleteLibEntry(1);
    TXR_WriteLastUsedName(L"Header", kSamples, GetUtilForTexture()->folderProfile);
    const HBX_TXRINFO standard = Info();
    Open();
    SelectNew(L"Texture");
    ChooseLibrary(L"Samples");
    Delete(3);

    EXPECT_EQ(Info(), standard);
    EXPECT_THAT(ListedLibraries(), IsEmpty());
    EXPECT_EQ(LastLibrary(), L"");
}

TEST_F(TextureLibraries, ADamagedFileLosesOnlyItsDamagedEntries) {
    using namespace std::string_view_literals;
    SaveAs(L"Mine", L"Dusk");
    SaveAs(L"Yours", L"Dawn");
    // The sv suffix keeps the bytes after the zero, where a plain literal would end. Mine loses
    // its place in the list and is expected back at the end, after Yours.
    Damage("texture-libraries.ini", "2 = Mine", "\xFF[\0\xFE"sv);
    Damage("textures.ini", "1 = texture.marble", "?]?");
    // The number in the heading is the length of the library name, 15 for library.samples. Without
    // this heading jade is lost, while marble, which lost only its list entry, returns at the end.
    Damage("textures.ini", "[Definition of a stored texture: 15/library.samples/texture.jade]", "\0\0\0"sv);
    Damage("textures.ini", "[Definition of a stored texture: 20/NuvexDefaultID_10000/texture.weave]", "[Defini");
    // 99999 does not fit in sixteen bits, so this value alone falls back to the style's 7, and the
    // third parameter keeps its 42.
    Damage("textures.ini", "= 41, 1", "= 99999, 1");

    Restart();
    EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples", L"Yours", L"Mine"));
    EXPECT_THAT(Names(kStyles), ElementsAre(L"texture.clouds", L"texture.rings", L"texture.marble"));
    EXPECT_THAT(Names(kSamples), ElementsAre(L"texture.embers", L"texture.picnic"));
    ChooseLibrary(L"Samples");
    EXPECT_EQ(Text(L"TextureStyle"), L"Two-colour clouds:");
    EXPECT_EQ(Int(L"TextureParameterValue1"), 7) << "the style's own value";
    EXPECT_EQ(Int(L"TextureParameterValue3"), 42);
}

TEST_F(TextureLibraries, ALibraryWithADamagedHeadingIsListedAgainFromItsDefinitions) {
    Set(Editor(), L"TextureParameterValue1", 77);
    SaveAs(L"Mine/1", L"Dusk");
    SaveAs(L"Mine/1", L"2/Dawn");
    SaveAs(L"Mine/1", L"Deleted");
    // Removes the texture just saved; a list rebuilt from the definitions must not bring it back.
    Delete();
    for (const char* heading : {"[Mine/1", "[Mxne/1]", ""}) {
        SCOPED_TRACE(heading);
        Damage("textures.ini", "[Mine/1]", heading);
        Restart();
        EXPECT_THAT(ListedLibraries(), ElementsAre(L"Styles", L"Samples", L"Mine/1"));
        EXPECT_THAT(Names(L"Mine/1"), ElementsAre(L"Dusk", L"2/Dawn"));
        ChooseLibrary(L"Mine/1");
        EXPECT_EQ(Int(L"TextureParameterValue1"), 77);
        // Saving writes the heading again, which the next pass has to find before it can damage
        // it.
        SaveAs(L"Mine/1", L"2/Dawn");
    }
}

}  // namespace
