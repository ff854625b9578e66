/*
 * Writes fill files, pictures and pattern art to disk and checks how the editor saves, imports,
 * lists and previews them, damaged ones included. One fixture under three names builds the bytes
 * itself, so that a test can state a resolution or spoil a single entry. A fill usually comes from
 * SelectNew, goes into a container through SaveAs or EntriesOf, and comes back through Load,
 * OnBrowse or an Invoke on the list. Results show in the selected fill, the recorded edits,
 * `messages` and the drawn thumbnails. Thumbnails are kept by the list, so reusing a file name
 * within a test matters.
 */
#include <NvxFOMUI/FillDS.h>
#include <NvxHarness/FileChooser.h>
#include <NvxHost/assets/Containers.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/model/FillFile.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/window/Window.h>

#include <include/core/SkPixmap.h>
#include <include/core/SkStream.h>
#include <include/core/SkSurface.h>
#include <include/encode/SkJpegEncoder.h>

#include "EditorTest.h"
#include "assets/Zip.h"
#include "model/Pictures.h"

namespace {

namespace fs = std::filesystem;
using AssetList::Asset;
using NvxHost::ZipEntries;
using SystemIO::FromNative;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const wchar_t* kUnreadable = L"The fill file could not be read.";
constexpr std::uint32_t kWindowColor = 0xFFFCFCFC;
// Fills the frame of an asset that has no thumbnail, so counting its pixels tells an empty frame
// from a picture.
constexpr std::uint32_t kFaceColor = 0xFFE6E6E6;
constexpr std::uint32_t kBorderColor = 0xFF7A7A7A;
constexpr std::uint32_t kPureRed = 0xFFFF0000;
constexpr CSize kCell{100, 100};

// Puts the highest byte first, the order PNG uses: 11811 is 0x2E23 and becomes 00 00 2E 23.
std::string BigEndian(std::uint32_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(number >> shift));
    return bytes;
}

// Takes the four-letter name and the data in one string because the checksum covers both. The
// length field counts the data alone, hence the 4 taken off; a string shorter than the name would
// make that subtraction wrap round.
std::string PngChunk(const std::string& nameAndData) {
    // This is the CRC-32 that PNG prescribes: it starts with all ones, takes the lowest bit first
    // and is inverted at the end. With a wrong value a reader may refuse the chunk.
    std::uint32_t crc = ~0U;
    for (const char byte : nameAndData) {
        // A char may be signed, and without the cast a byte above 0x7F would spread its sign over
        // the upper bits of the checksum.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(nameAndData.size() - 4) + nameAndData + BigEndian(~crc);
}

class FillFiles : public EditorTest {
protected:
    AssetListDS& List() { return *Docker().assets; }
    FillDS& AssetType() { return dynamic_cast<FillDS&>(*Docker().context.GetDataSource(L"FillDS")); }
    AssetMgrDS& Manager() { return dynamic_cast<AssetMgrDS&>(*Docker().context.GetDataSource(L"AssetMgrDS")); }
    static fs::path Fills() { return SystemIO::ToNative(CFileLocations::GetFileLocationsFillsDir()); }
    // The identifier is "local-" and the path. The file need not exist yet.
    static Asset AssetAt(const fs::path& file) { return {L"local-" + FromNative(file), {}, 2}; }

    // The handler plays the user who types `name`, so it has to be in place before the command
    // runs.
    void SaveAs(const NvxStringT& name) {
        NvxHarness::OnAssetSaveDialog([name](const NvxStringT&) { return name; });
        Invoke(Editor(), L"SaveAsNewCreature");
    }
    Texts ListedNames() {
        Texts names;
        for (const Asset& asset : List().GetAssets()) names.push_back(asset.name);
        return names;
    }
    void Load(const fs::path& file) { Set(Editor(), L"FillFilePath", FromNative(file)); }
    // Answers file dialogs with `files` and keeps their parameters in `offered`. The handler
    // refers to this fixture and stays in place for later dialogs, so one call can serve several
    // commands.
    void Choose(const std::vector<fs::path>& files) {
        NvxHarness::OnFileChooser([this, files](const NvxFileDlgParams& params) {
            offered = params;
            return files;
        });
    }

    std::string Png(CSize size, std::uint32_t color, std::optional<std::uint32_t> dotsPerMetre = {}) {
        // The first chunk ends here: 8 bytes of signature, then 25 for the header chunk, made of 4
        // for the length, 4 for the name, 13 of data and 4 for the checksum. A pHYs chunk has to
        // stand before the image data; its last byte, 1, says that the unit is the metre.
        constexpr std::size_t kAfterHeader = 33;
        Picture(size.cx, size.cy, 96, color).SavePng(Settings() / "draft.png");
        std::string bytes = ReadFile(Settings() / "draft.png");
        // An absent density leaves the chunk out, whereas a density of 0 is written as such.
        if (!dotsPerMetre) return bytes;
        return bytes.insert(kAfterHeader,
                            PngChunk("pHYs" + BigEndian(*dotsPerMetre) + BigEndian(*dotsPerMetre) + '\1'));
    }
    static std::string Jpeg(CSize size, std::uint32_t color, char dotsPerInch) {
        // The density fields follow 2 bytes of start marker, 2 of segment marker, 2 of length, 5
        // of "JFIF" with its null and 2 of version. The five bytes replaced are the unit, 1 for
        // dots per inch, and two 16-bit densities whose high byte is 0. This holds as long as the
        // encoder begins with a JFIF header.
        constexpr std::size_t kDensity = 13;
        const Picture picture(size.cx, size.cy, 96, color);
        SkPixmap pixels;
        picture.Dc()->surface->peekPixels(&pixels);
        SkDynamicMemoryWStream stream;
        SkJpegEncoder::Encode(&stream, pixels, {});
        std::string bytes(stream.bytesWritten(), '\0');
        stream.copyTo(bytes.data());
        return bytes.replace(kDensity, 5, {1, 0, dotsPerInch, 0, dotsPerInch});
    }
    fs::path Put(const char* name, const std::string& bytes) {
        WriteFile(Settings() / name, bytes);
        return Settings() / name;
    }
    std::string Zip(const ZipEntries& entries) {
        EXPECT_TRUE(NvxHost::WriteZip(Settings() / "draft.zip", entries));
        return ReadFile(Settings() / "draft.zip");
    }
    /// Of a fill file with a new fill of that type.
    ZipEntries EntriesOf(const wchar_t* word) {
        // Changes the selection and leaves the whole container behind as sound.fill, which the
        // next call overwrites. A test that needs another selection has to make it afterwards.
        SelectNew(word);
        const NvxStringT path = FromNative(Settings() / "sound.fill");
        Editor().SaveFillFile(path, &Editor().GetStyle());
        ZipEntries entries;
        for (const char* name : {"description.xml", "fill.xml", "picture", "thumbnail.png"}) {
            // A type need not have all four entries. Those not found are left out, so that zipping
            // the result again adds no empty ones.
            if (const auto bytes = ZipContainer::Open(path).value().Read(name)) entries[name] = *bytes;
        }
        return entries;
    }
    // The container holds a thumbnail and no fill, which is enough for the list to show it.
    Picture Thumbnail(const char* name, const std::string& png) {
        return List().Show(AssetAt(Put(name, Zip({{"thumbnail.png", png}}))), kCell);
    }
    std::uint32_t FillColor() { return Swatch(L"HUDItem", L"HUDImageListSmall").Pixel(5, 5); }

    NvxFileDlgParams offered;
};

using Assets = FillFiles;
using PatternImport = FillFiles;

TEST_F(FillFiles, AUserPatternIsSavedListedInvokedAndLoadedEqual) {
    for (const wchar_t* word : {L"Fountain", L"Bitmap", L"FullColor"}) {
        SelectNew(word);
        Set(Editor(), L"FillAngle", 12.5);
        Set(Editor(), L"FillSkew", 0.1);
        // The name holds characters that XML has to escape, so it comes back equal only if writing
        // and reading both do their part.
        Set(Editor(), L"FillColor1Spec", Any(CLR_COLORSPEC::MakeSpot(L"Ink <&> 7", 1, 2, 3)));
        if (word == std::wstring_view(L"Fountain")) Set(Editor(), L"ReverseGradient", 1);
        Set(Editor(), L"FillTilingFlagsMirrorVertical", 1);
        // A third has no finite decimal form, so the comparison with `saved` needs it written at
        // full precision.
        Set(Editor(), L"PatternLightAmount", 1.0 / 3);
        const HBX_FILL saved = SelectedFill();
        SaveAs(L"My " + NvxStringT(word));
        EXPECT_EQ(Text(L"CreaturePatternName"), L"My " + NvxStringT(word));
        // The test does not delete the files of earlier passes, so a single name shows that the
        // list is limited to the type being edited.
        ASSERT_THAT(ListedNames(), ElementsAre(L"My " + NvxStringT(word)));
        const Asset asset = List().GetAssets().at(0);
        // An empty frame would have 98 * 98 = 9604 pixels of this colour; fewer than 500 means
        // that a picture was drawn.
        EXPECT_LT(List().Show(asset, kCell).CountPixels(kFaceColor), 500);

        Select({UniformFill(kRed)});
        // Another name is set first, so that the check after Invoke proves the name came from the
        // file.
        Set(Editor(), L"CreaturePatternName", L"Another");
        List().Invoke(asset);
        EXPECT_EQ(SelectedFill(), saved);
        EXPECT_EQ(Text(L"CreaturePatternName"), asset.name);
        EXPECT_EQ(L"local-" + Manager().GetRecent().at(0), asset.identifier);

        EXPECT_EQ(Text(L"CreaturePatternState"), L"");
        // Overprinting does not count as a change of the pattern, but the skew does.
        Set(Editor(), L"OverprintFill", 1);
        EXPECT_EQ(Text(L"CreaturePatternState"), L"");
        Set(Editor(), L"FillSkew", 5.0);
        EXPECT_EQ(Text(L"CreaturePatternState"), L"(changed)");
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(FillFiles, EveryOtherTypeGoesRoundToo) {
    const fs::path file = Settings() / "any.fill";
    for (const wchar_t* word : {L"NoFill", L"Uniform", L"PostScript", L"TwoColor", L"Texture", L"Hatch"}) {
        SelectNew(word);
        if (word == std::wstring_view(L"Hatch")) Set(Editor(), L"HatchColor2Spec", Any(kGreen));
        const HBX_FILL saved = SelectedFill();
        ASSERT_TRUE(Editor().SaveFillFile(FromNative(file), &Editor().GetStyle()));
        // A different type in between makes sure that an equal fill can only have come from the
        // file.
        SelectNew(L"Fountain");
        Load(file);
        EXPECT_EQ(SelectedFill(), saved) << word;
    }
}

TEST_F(FillFiles, AnImportedPictureTravelsInTheFileToTheNextHost) {
    SelectNew(L"Bitmap");
    Load(Put("red.png", Png({8, 8}, kPureRed)));
    SaveAs(L"Red");
    // With the source picture deleted and the host restarted, the red has to come from the saved
    // container.
    fs::remove(Settings() / "red.png");
    Close();
    RestartHost();
    Open();
    Select({HBX_FILL()});
    List().Invoke(List().GetAssets().at(0));
    EXPECT_EQ(FillColor(), kPureRed);
}

TEST_F(FillFiles, AColourStyleDoesNotCountAsAChange) {
    SelectNew(L"Fountain");
    SaveAs(L"Plain");
    CLR_COLORSPEC styled = Editor().GetTwoColorPatternFillColor1();
    // The colour stays the same and gets only a style name, which the comparison with the saved
    // fill leaves out of account.
    styled.styleName = L"Ink";
    Set(Editor(), L"FillColor1Spec", Any(styled));
    EXPECT_FALSE(Editor().IsCreatureModified());
    Set(Editor(), L"FillColor1Spec", Any(kRed));
    EXPECT_TRUE(Editor().IsCreatureModified());
}

TEST_F(FillFiles, ADerivedFileKeepsTheIdentifierAndNamesItsAncestor) {
    SelectNew(L"Fountain");
    EXPECT_EQ(Text(L"CreaturePatternName"), L"Untitled");
    SaveAs(L"First");
    Set(Editor(), L"CreaturePatternName", L"Second");
    Editor().SaveFillFile(FromNative(Fills() / "b.fill"), nullptr);

    NvxFOM::FillDescription first;
    NvxFOM::FillDescription second;
    ASSERT_TRUE(NvxFOM::LoadFill(FromNative(Fills() / "First.fill"), first));
    ASSERT_TRUE(NvxFOM::LoadFill(FromNative(Fills() / "b.fill"), second));
    // Both files share the identifier, while the instance identifier belongs to a single file. The
    // ancestor is named by the latter, so the two must not be mixed up.
    EXPECT_EQ(second.identifier, first.identifier);
    EXPECT_THAT(second.derivedFrom, ElementsAre(first.instanceIdentifier));
    EXPECT_EQ(second.name.GetLangString(L"en"), L"Second");
    EXPECT_EQ(second.creator, L"NvxFOMUI sample host");
}

TEST_F(FillFiles, ATypedNameStaysOneNewFileInTheFolder) {
    SelectNew(L"Fountain");
    // Each of these characters takes four bytes in UTF-8, 1600 in all. The 56 that are kept take
    // 224 and leave room for the extension within the 255 bytes that file systems commonly allow
    // for a name.
    const NvxStringT longName = std::wstring(400, L'\U0001F600');
    // Leading dots are dropped and separators, line breaks and nulls become "_": "../../up" gives
    // "_.._up". Nothing is left of ".." or "", so they become "Untitled" and, as that is taken by
    // then, "Untitled 2". The explicit length of 3 keeps the null in the middle, where a plain
    // literal would end the string after "c".
    for (const NvxStringT& name :
         Texts{L"../../up", L"/etc/x", L"..", L"", L"a\\b\n", std::wstring(L"c\0d", 3), longName}) {
        SaveAs(name);
    }
    EXPECT_THAT(ListedNames(), testing::UnorderedElementsAre(L"_.._up", L"_etc_x", L"Untitled", L"Untitled 2", L"a_b_",
                                                             L"c_d", std::wstring(56, L'\U0001F600')));
}

TEST_F(FillFiles, TheSaveDialogUsesTheGivenFolderAndAnswersTheFile) {
    SelectNew(L"Fountain");
    NvxStringT shown;
    // The comma first stores the caption and then answers the name.
    NvxHarness::OnAssetSaveDialog([&](const NvxStringT& caption) { return shown = caption, L"Here"; });
    // On the way in this is the folder to save to, on the way out the path of the file written.
    NvxStringT path = FromNative(Settings());
    EXPECT_TRUE(Editor().ShowAssetSaveDialog(&path, &Editor().GetStyle()));
    EXPECT_EQ(shown, L"Save as a new " + Editor().GetFillTypeUIString());
    EXPECT_EQ(path, FromNative(Settings() / "Here.fill"));
    EXPECT_THAT(Sent(), ElementsAre(L"CreaturePatternName"));
}

TEST_F(FillFiles, ASaveThatFailsOrIsCancelledLeavesNothingBehind) {
    SelectNew(L"Bitmap");
    EXPECT_FALSE(Editor().ShowAssetSaveDialog(nullptr, nullptr));
    SelectNew(L"Bitmap");
    EXPECT_THAT(messages, IsEmpty()) << "a new fill must not start from the deleted draft";

    const NvxStringT earlier = FromNative(Settings() / "earlier.fill");
    // Written while saving still works, so that the failing calls below have an existing file to
    // replace.
    ASSERT_TRUE(Editor().SaveFillFile(earlier, &Editor().GetStyle()));
    NvxHarness::OnAssetSaveDialog([](const NvxStringT&) { return L"Never"; });
    for (const char* operation : {"SaveFill", "ReplaceWholeFile"}) {
        // The failure lasts as long as this object, so each pass breaks a different operation.
        // Both ways of saving have to answer false for it.
        const NvxHarness::Failing failing(operation);
        EXPECT_FALSE(Editor().SaveFillFile(earlier, nullptr));
        EXPECT_FALSE(Editor().ShowAssetSaveDialog(nullptr, nullptr));
    }
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    EXPECT_TRUE(fs::is_empty(Fills()));

    Open({.withAssets = false});
    EXPECT_FALSE(Editor().ShowAssetSaveDialog(nullptr, nullptr));
}

TEST_F(FillFiles, ANewFillStartsFromTheFileLastSavedOrImportedForItsType) {
    SelectNew(L"FullColor");
    Set(Editor(), L"FillAngle", 20.0);
    SaveAs(L"Turned");
    SelectNew(L"Bitmap");
    Load(Put("red.png", Png({8, 8}, kPureRed)));

    // The last file is remembered for each type separately: importing a bitmap did not displace
    // the saved full-colour fill. The remembered file may also be a plain picture, as for the
    // bitmap.
    SelectNew(L"FullColor");
    EXPECT_EQ(SelectedFill().angle, 20);
    SelectNew(L"Bitmap");
    EXPECT_EQ(FillColor(), kPureRed);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(FillFiles, ABadFileIsReportedChangesNothingAndShowsTheEmptyFrame) {
    const ZipEntries fountain = EntriesOf(L"Fountain");
    // Has to be read right after EntriesOf, because the calls in the table below overwrite
    // sound.fill with other types.
    const std::string sound = ReadFile(Settings() / "sound.fill");
    const auto with = [&](ZipEntries entries, const char* name, const std::string& bytes) {
        entries[name] = bytes;
        return Zip(entries);
    };
    // Changes the first place where `from` occurs. If the text is not found, replace throws, so a
    // changed file format cannot let a row pass without its defect.
    const auto edited = [&](std::string_view from, std::string_view to) {
        std::string xml = fountain.at("fill.xml");
        return with(fountain, "fill.xml", xml.replace(xml.find(from), from.size(), to));
    };
    std::string damaged = Zip(fountain);
    // A single flipped bit has to be enough for the container to be refused.
    damaged.at(60) ^= 1;
    // Each row spoils one thing. The zeros added to "huge-file.fill" take it past kMaxSize, and
    // the 2 << 20 = 2,097,152 spaces in "huge-entry.fill" are valid after the closing tag and just
    // make the entry too long.
    const std::pair<const char*, std::string> rows[] = {
        {"empty.fill", ""},
        {"text.FILL", "not a container"},
        {"truncated.fill", sound.substr(0, sound.size() - 10)},
        {"damaged.fill", damaged},
        {"no-entries.fill", Zip({{"other", "x"}})},
        {"huge-file.fill", sound + std::string(ZipContainer::kMaxSize, '\0')},
        {"huge-entry.fill", with(fountain, "fill.xml", fountain.at("fill.xml") + std::string(2 << 20, ' '))},
        {"open-element.fill", edited("</fill>", "")},
        {"unknown-type.fill", edited("type=\"2\"", "type=\"4\"")},
        {"not-a-number.fill", edited("xScale=\"1\"", "xScale=\"nan\"")},
        {"stop-outside.fill", edited("position=\"100\"", "position=\"900\"")},
        {"bad-bitmap.fill", with(EntriesOf(L"Bitmap"), "picture", "junk")},
        {"bad-art.fill", with(EntriesOf(L"FullColor"), "picture", "junk")},
        {"bad-cells.fill", with(EntriesOf(L"TwoColor"), "picture", "junk")},
    };
    Select({UniformFill(kRed)});
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        const Asset asset = AssetAt(Put(name, bytes));
        List().Invoke(asset);
        // Exchanging empties the messages for the next row. It also catches a message from Show,
        // which would turn up as a second one there.
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(kUnreadable));
        EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
        // The cell is 100 by 100, and a border of one pixel on each side leaves 98 by 98.
        EXPECT_EQ(List().Show(asset, kCell).CountPixels(kFaceColor), 98 * 98);
    }
}

TEST_F(FillFiles, NothingInAContainerGetsWritten) {
    ZipEntries entries = EntriesOf(L"Bitmap");
    // One name climbs out of the folder and the other is an absolute path. Neither may become a
    // file, whether on import or when the fill is saved again.
    entries["../escaped"] = entries[Settings() / "escaped"] = "x";
    std::string& xml = entries["fill.xml"];
    // The fill itself now refers to the climbing name too, so following that reference would also
    // leave a file to be found below.
    xml.replace(xml.find("Wicker.png"), 10, "../escaped");
    Choose({Put("hostile.fill", Zip(entries))});
    Invoke(Editor(), L"OnBrowse");
    SaveAs(L"Again");
    EXPECT_THAT(ListedNames(), ElementsAre(L"Again", L"hostile"));
    EXPECT_FALSE(fs::exists(Settings() / "escaped") || fs::exists(Settings().parent_path() / "escaped"));
}

TEST_F(PatternImport, ABitmapIsAsLargeAsItsResolutionMakesIt) {
    const RECT usual{0, 508'000, 508'000, 0};
    // Lengths count ten-millionths of a metre, so an inch is 254,000: 300 pixels at 11811 per
    // metre, or 300 per inch, give 254,000. Without a stated density 96 per inch applies, and 48
    // pixels give 127,000. At 39 per metre, 9000 pixels would be about 2,300 million units, too
    // many for a 32-bit field, so the size already set stays, as it does for a density of 0.
    const std::tuple<const char*, std::string, RECT> rows[] = {
        {"300-dpi.png", Png({300, 150}, kPureRed, 11811), {0, 127'000, 254'000, 0}},
        {"unstated.png", Png({48, 96}, kPureRed), {0, 254'000, 127'000, 0}},
        {"wide.png", Png({9000, 100}, kPureRed, 3937), {0, 254'000, 22'860'000, 0}},
        {"too-wide.png", Png({9000, 1}, kPureRed, 39), usual},
        {"0-dpi.png", Png({8, 8}, kPureRed, 0), usual},
        {"50-dpi.jpg", Jpeg({100, 25}, kPureRed, 50), {0, 127'000, 508'000, 0}},
    };
    SelectNew(L"Bitmap");
    for (const auto& [name, bytes, bounds] : rows) {
        SCOPED_TRACE(name);
        // Each row starts from the usual size; otherwise a row that has to keep it would find the
        // size of the row before.
        Editor().SetFillTileSize(usual.right, usual.top);
        Load(Put(name, bytes));
        const HBX_VECTORFILL pattern = SelectedFill().vector;
        EXPECT_EQ(pattern.originalBounds, bounds);
        EXPECT_EQ((RECT{0, pattern.tiling.height, pattern.tiling.width, 0}), bounds);
        // JPEG may shift a colour slightly, so the match is not exact here.
        EXPECT_THAT(FillColor(), IsColor(kPureRed, 2));
    }
    // Once the application has a resolution, it prevails over the one in the file: at 150 per inch
    // the same 300 pixels are two inches, 508,000, where the file's own 300 per inch gave 254,000.
    NvxComponent::GetAppInterface()->SetResolution(150 * 39370);
    Load(Settings() / "300-dpi.png");
    EXPECT_EQ(Int(L"FillTilingWidth"), 508'000);
}

TEST_F(PatternImport, ANewSourceKeepsTheTileSizeForEveryKindOfPattern) {
    // The triangle has its right angle at the origin, and the full-colour row below expects its
    // red.
    const unsigned art = NvxHost::InternArt({{{kPureRed, {{0, 0}, {2000, 0}, {0, 2000}}}}});
    // The third column is the colour expected afterwards. The pale grey picture comes out white
    // because a two-colour pattern cannot hold the grey itself.
    const std::tuple<const wchar_t*, fs::path, std::uint32_t> rows[] = {
        {L"Bitmap", Put("red.png", Png({8, 8}, kPureRed)), kPureRed},
        {L"FullColor", Put("red.art", NvxHost::ArtToBytes(art)), kPureRed},
        {L"TwoColor", Put("pale.png", Png({20, 20}, 0xFFC0C0C0)), Picture::kWhite}};
    for (const auto& [word, file, color] : rows) {
        SelectNew(word);
        // A size the pictures would not bring themselves: 8 pixels at 96 per inch would be about
        // 21,167. Finding 70,000 afterwards thus shows that this command keeps the tile, unlike an
        // import through FillFilePath.
        Editor().SetFillTileSize(70'000, 70'000);
        ASSERT_NE(FillColor(), color);
        Choose({file});
        Invoke(Editor(), L"DefineNewSrcFromFile");
        EXPECT_EQ(FillColor(), color);
        EXPECT_EQ(Int(L"FillTilingWidth"), 70'000);
    }
}

TEST_F(PatternImport, TheImportDialogBelongsToTheOpenPopUp) {
    HWND docker = CreateWindowExW({});
    Docker().context.SetHostWindow(docker);
    HWND popup = CreateWindowExW({.style = WS_POPUP, .parent = docker});
    // An empty answer is a cancelled dialog. Its parameters are still recorded, but the editor has
    // nothing to notify.
    Choose({});
    Invoke(Editor(), L"DefineNewSrcFromFile");
    EXPECT_EQ(offered.owner, popup);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(PatternImport, AFileThatGivesNoPatternLeavesTheFillAlone) {
    Select({UniformFill(kRed)});
    // The picture is readable, but a uniform fill has no pattern to put it in, so it is ignored.
    Load(Put("red.png", Png({8, 8}, kPureRed)));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    SelectNew(L"Bitmap");
    Load(Put("junk.png", "junk"));
    Load(Settings() / "missing.png");
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    // A picture that is damaged or missing is passed over silently, while an unreadable fill file
    // is reported.
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(PatternImport, BrowsingCopiesFillFilesOnceAndLoadsTheFirst) {
    const fs::path first = Put("first.fill", Zip(EntriesOf(L"Bitmap")));
    Choose({first, Put("second.fill", Zip(EntriesOf(L"Fountain"))), Put("red.png", Png({8, 8}, kPureRed))});
    std::vector<WCmnUI_Guid> closed;
    NvxHarness::OnPopupClosed([&](const WCmnUI_Guid& popup) { closed.push_back(popup); });

    Invoke(Editor(), L"OnBrowse");
    EXPECT_THAT(closed, ElementsAre(WCmnUI_Guid(L"dc6e1810-21a2-fea4-4084-522216a2c787")));
    EXPECT_EQ(offered.filter,
              L"Fill files (*.fill)|*.fill|PNG pictures|*.png|JPEG pictures|*.jpg;*.jpeg|Pattern art|*.art||");
    EXPECT_EQ(offered.initialFolder, FromNative(Settings() / "Documents/"));
    EXPECT_EQ(SelectedFill().type, HbxFillType::Bitmap);
    EXPECT_EQ(GetFillFilePathForType(HbxFillType::Bitmap), FromNative(Fills() / "first.fill"));
    // Both fill files were copied into the folder, the picture was not.
    EXPECT_EQ(std::distance(fs::directory_iterator(Fills()), {}), 2);

    Close();
    RestartHost();
    Open();
    Choose({first});
    Invoke(Editor(), L"OnBrowse");
    // The folder of the last choice is remembered across the restart, so the dialog no longer
    // starts in Documents.
    EXPECT_EQ(offered.initialFolder, FromNative(Settings()));
    // This file was already copied in the first round. Now it is used from where it lies, and the
    // remembered path is that of the original.
    EXPECT_EQ(GetFillFilePathForType(HbxFillType::Bitmap), FromNative(first));
}

TEST_F(PatternImport, AFilterThatCouldNotBeBuiltIsTriedAgain) {
    Choose({});
    {
        const NvxHarness::Failing noFilters("FILTAPI_FilterManagerAvailable");
        Invoke(Editor(), L"OnBrowse");
        // The dialog still opens when the filter cannot be built. The empty filter must not be
        // kept, or the second dialog would show it as well.
        EXPECT_EQ(offered.filter, L"");
    }
    Invoke(Editor(), L"OnBrowse");
    EXPECT_NE(offered.filter, L"");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Assets, TheListIsRefreshedOnlyForANewTypeThatCanHaveAssets) {
    Notifications refreshes(Manager());
    // The last column is the number of refreshes, which depends on the row before, so the order
    // matters: the second Bitmap gives 0 because nothing changed. Hatch gives 1 although its name
    // is "undefined" like that of Uniform, so the name does not decide whether to refresh.
    const std::tuple<HbxFillType, NvxStringT, std::size_t> rows[] = {
        {HbxFillType::Bitmap, L"bitmap-tiles", 1},  {HbxFillType::Bitmap, L"bitmap-tiles", 0},
        {HbxFillType::PostScript, L"undefined", 0}, {HbxFillType::Uniform, L"undefined", 0},
        {HbxFillType::Fountain, L"fountain", 1},    {HbxFillType::Hatch, L"undefined", 1}};
    for (const auto& [type, subType, count] : rows) {
        AssetType().SetHbxFillType(type);
        EXPECT_EQ(AssetType().SubTypeName(), subType);
        EXPECT_EQ(refreshes.Take().size(), count);
    }
    void* found = nullptr;
    const GUID iid(L"0e75bbf1-b62d-4848-a9a4-8aeb73962212");
    // Both a null result pointer and an unknown identifier have to be refused.
    EXPECT_FALSE(AssetType().FindInterfaceByIID(iid, nullptr) || AssetType().FindInterfaceByIID(GUID(), &found));
    EXPECT_TRUE(AssetType().FindInterfaceByIID(iid, &found));
    EXPECT_EQ(found, Manager().GetAssetType().get());
}

TEST_F(Assets, SelectingAStopTurnsTheListToFountains) {
    SelectNew(L"Fountain");
    AssetType().SetHbxFillType(HbxFillType::Bitmap);
    Notifications refreshes(Manager());
    // The list was turned to bitmaps just before, so the first selection turns it back and
    // refreshes it. The second finds it on fountains already, which is why there is one
    // notification for two changes.
    for (const bool first : {true, false}) {
        Set(Editor(), L"FountainFillSelection", NvxUtils::Any(std::vector{first, !first}));
    }
    EXPECT_EQ(AssetType().SubTypeName(), L"fountain");
    EXPECT_THAT(refreshes.Take(), ElementsAre(L"Assets"));
}

TEST_F(Assets, AnAssetWithoutAFileLoadsNothing) {
    const NvxStringT path = FromNative(Put("a-b.fill", Zip(EntriesOf(L"Bitmap"))));
    Select({UniformFill(kRed)});
    AssetType().OnItemInvoked();
    // The file exists, so it is the identifier that has to stop the load: the first has nothing
    // before its dash, the second has no dash and the third names a path that is not there.
    for (const NvxStringT& identifier : Texts{L"-" + path, L"plain", L"local-" + path + L"x"}) {
        List().Invoke({identifier, {}, 2});
    }
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Assets, TheBrowserOutlivesTheDataSourceAndACopyOfItDoesNotKeepItAlive) {
    std::unique_ptr<FillDS> source(FillDS::CreateDataSourceInstance(Docker().context.GetDataSourceProvider()));
    // The copy is still alive when the source goes, so the null asset type below shows that it
    // does not prolong the source's work.
    const FillDS copy = *source;
    source.reset();
    // The file is unreadable on purpose: an asset type still at work would report it, and no
    // message may come.
    List().Invoke(AssetAt(Put("text.fill", "x")));
    EXPECT_EQ(Manager().GetAssetType(), nullptr);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Assets, AThumbnailIsFittedFramedAndInset) {
    // A picture of 200 by 100 is fitted to 100 by 50 and starts at row (100 - 50) / 2 = 25, where
    // the border lies. Two pixels on each side go to border and inset, which leaves 96 by 46 in
    // red.
    const Picture wide = Thumbnail("wide.fill", Png({200, 100}, kPureRed));
    EXPECT_EQ(wide.Pixel(50, 24), kWindowColor);
    EXPECT_EQ(wide.Pixel(50, 25), kBorderColor);
    EXPECT_EQ(wide.CountPixels(kPureRed), 96 * 46);
    const Picture tall = Thumbnail("tall.fill", Png({100, 200}, kPureRed));
    EXPECT_EQ(tall.Pixel(74, 50), kBorderColor);
    EXPECT_EQ(tall.Pixel(75, 50), kWindowColor);

    const Asset asset = AssetAt(Settings() / "wide.fill");
    // At twice the resolution border and inset double to four pixels a side: 100 - 8 = 92 and 50 -
    // 8 = 42.
    EXPECT_EQ(List().Show(asset, kCell, 0, 192).CountPixels(kPureRed), 92 * 42);
    for (const Framework::IImage::Effect lit : {4, 32, 256}) {
        EXPECT_NE(List().Show(asset, kCell, lit).Pixel(50, 25), kBorderColor);
    }
}

TEST_F(Assets, AThumbnailComesFromWhereverThereIsOneAndIsKept) {
    const Asset late = AssetAt(Settings() / "late.fill");
    const auto middle = [&](const Asset& asset) { return List().Show(asset, kCell).Pixel(50, 50); };
    const std::string red = Png({8, 8}, kPureRed);
    EXPECT_EQ(middle(late), kFaceColor);
    Put("late.fill", Zip({{"document.xml", "<drawing/>"}, {"previews/page1.png", red}}));
    // The earlier failure was not remembered, so the picture appears as soon as the file exists.
    // There is no thumbnail.png in it, and the page preview serves instead.
    EXPECT_EQ(middle(late), kPureRed);
    fs::remove(Settings() / "late.fill");
    EXPECT_EQ(middle(late), kPureRed);

    EXPECT_EQ(middle(AssetAt(Put("plain.png", red))), kPureRed);
    const NvxHarness::Failing noService("GetThumbnailService");
    // Needs a file name not used before, because the thumbnail of plain.png would still be kept
    // and hide the failure.
    EXPECT_EQ(middle(AssetAt(Put("other.png", red))), kFaceColor);
}

TEST_F(Assets, TheTransparencyViewIsGreyOverACheckerboard) {
    struct Row {
        const char* name;
        std::string picture;
        double a, b;
        std::uint32_t onDark, onLight;
    };
    const CSize size{96, 96};
    // The clear picture leaves the two fields of the checkerboard as they are, 192 and 255. Opaque
    // black still lets 55 / 255, about 0.216, through, and 192 * 0.216 gives the 41 on the dark
    // field. White beyond the bounds comes out like black, and equal bounds have to give a usable
    // result too.
    const Row rows[] = {{"white", Png(size, 0xFFFFFFFF), 1, 0, 241, 255},
                        {"clear", Png(size, 0), 1, 0, 192, 255},
                        {"grey", Png(size, 0xFF666666), 1, 0, 72, 86},
                        {"three bytes", Jpeg(size, 0xFF000000, 96), 1, 0, 41, 55},
                        {"beyond the bounds", Png(size, 0xFFFFFFFF), 0.2, 0.8, 41, 55},
                        {"equal bounds", Png(size, 0xFFFFFFFF), 0.5, 0.5, 241, 255}};
    for (const Row& row : rows) {
        Editor().SetTransparencyPreview(true, row.a, row.b);
        const Picture cell = Thumbnail(row.name, row.picture);
        // Multiplying by 0x10101 copies one byte into red, green and blue: 192 becomes 0xC0C0C0.
        // The two points are 16 pixels apart and lie on neighbouring fields.
        EXPECT_EQ(cell.Pixel(10, 10), 0xFF000000 + row.onDark * 0x10101) << row.name;
        EXPECT_EQ(cell.Pixel(26, 10), 0xFF000000 + row.onLight * 0x10101) << row.name;
    }
}

TEST_F(Assets, OnlyAChangeOfTheModeMakesTheThumbnailsAgain) {
    SelectNew(L"Bitmap");
    const std::string red = Png({8, 8}, kPureRed);
    EXPECT_EQ(Thumbnail("a.fill", red).Pixel(50, 50), kPureRed);
    Editor().SetTransparencyPreview(false, 0, 0);
    // The preview mode was off already, so the call before changed nothing. The kept thumbnail is
    // still shown although the file holds junk by now.
    EXPECT_EQ(Thumbnail("a.fill", "junk").Pixel(50, 50), kPureRed);

    const auto preview = [&](std::uint64_t* tilesAcross) {
        Picture picture(32, 32);
        picture.Draw(Framework::ImageRef<>(Editor().GetCurrentStyleTransparencyPreview(1, 0, tilesAcross)).get());
        return picture;
    };
    std::uint64_t three = 3;
    EXPECT_NE(preview(&three), preview(nullptr));
    // Asking for a transparency preview has changed the mode. The file is red again, so a colour
    // other than red means that the thumbnail was made anew and not taken from those kept.
    EXPECT_NE(Thumbnail("a.fill", red).Pixel(50, 50), kPureRed);
}

}  // namespace
