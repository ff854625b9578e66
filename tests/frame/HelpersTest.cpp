/*
 * Checks small helpers that stand alone, from the scaling of lengths to window classes.
 * CountedImage counts its living objects, which shows when a list or a list item lets go of an
 * image. The mixins write to a shared trace, so one string shows the order of the calls and the
 * result that won.
 */
#include <Nvx/Metrics.h>
#include <Nvx/MixinList.h>
#include <NvxHost/lists/List.h>
#include <NvxHost/window/Window.h>

#include <clocale>

#include "HostTest.h"

namespace {

TEST(DpiScaling, TruncatesAndKeepsItsMarks) {
    const WindowPainter::IMetrics metrics{144, 192};
    // At 144 dots per inch lengths grow by 144 / 96 = 1.5, so 3 gives 4.5 and then 4. -1 is a mark
    // and passes unchanged, while -5 comes out as 1.
    for (const auto& [length, scaled] : {std::pair{10, 15}, {1, 1}, {3, 4}, {0, 0}, {-1, -1}, {-5, 1}}) {
        EXPECT_EQ(metrics.ScaleX(length), scaled) << length;
    }
    EXPECT_EQ(metrics.ScaleY(10), 20);
}

struct CountedImage : Framework::FlexibleImage {
    CountedImage() { ++alive; }
    ~CountedImage() override { --alive; }
    void Draw(const OQICDC&, const DrawParams&) const override {}

    static inline int alive = 0;
};

struct EndlessList : Framework::ImageListBase {
    Framework::ImageRef<> CacheMiss(const NvxStringT&) override { return Framework::MakeImage<CountedImage>(); }
};

TEST(ImageLists, AreBoundedAndEndWithTheirLastHandle) {
    Framework::ImageList list = Framework::MakeImageList<EndlessList>();
    const auto* kept = list->GetItem(L"kept");
    // An item set by hand isn't dropped when the list makes room. Setting the item it already
    // holds must not free it on the way.
    list->SetItem(L"kept", list->GetItem(L"kept"));
    for (int i = 0; i < 100; ++i) list->GetItem(GUID::Generate().ToString());
    EXPECT_LT(CountedImage::alive, 20);
    EXPECT_EQ(list->GetItem(L"kept"), kept);

    Framework::ImageList share = list;
    share = list;
    EXPECT_EQ(list.GetShareCount(), 2U);
    list = {};
    EXPECT_GT(CountedImage::alive, 0);
    share = {};
    EXPECT_EQ(CountedImage::alive, 0);
}

TEST(Lists, CopiesAreValuesThatShareTheirImages) {
    WCmnUI_List list;
    // The reference made here ends with the statement, so the item has to hold one of its own.
    list.AddItem(L"a").SetImage(Framework::MakeImage<CountedImage>().get());
    WCmnUI_List copy = list;
    copy.AddItem(L"b");
    list.RemoveAt(0);
    list.AddItem(L"c");
    EXPECT_EQ(copy.GetCount(), 2U);
    EXPECT_EQ(copy.GetAtIndex(0).GetString(), L"a");
    EXPECT_EQ(list.GetCount(), 1U);
    EXPECT_EQ(list.GetAtIndex(0).GetString(), L"c");
    EXPECT_EQ(CountedImage::alive, 1);

    WCmnUI_List emptied = copy;
    emptied.RemoveAll();
    EXPECT_EQ(copy.GetCount(), 2U);
    copy.RemoveAll();
    EXPECT_EQ(CountedImage::alive, 0);
    EXPECT_EQ(copy.Find(L"a"), -1);
}

class Mixins : public testing::Test {
protected:
    // Adds its letter before the window and its capital after it, and handles the message equal to
    // what it added. The results 1, 2 and 3 tell before, window and after apart.
    struct Mixin : IMixin {
        Mixin(std::string& target, char letter) : trace(target), name(letter) {}

        LRESULT BeforeMessage(UINT message, WPARAM, LPARAM, bool& handled) override {
            trace += name;
            handled = message == static_cast<UINT>(name);
            return 1;
        }
        LRESULT AfterMessage(UINT message, WPARAM, LPARAM, bool& handled) override {
            trace += static_cast<char>(std::toupper(name));
            handled = message == static_cast<UINT>(trace.back());
            return 3;
        }

        std::string& trace;
        char name;
    };

    Mixins() { list->Add(added); }

    std::string Send(char message) {
        trace.clear();
        const LRESULT result = list->Dispatch(message, 0, 0, [&] {
            trace += '-';
            // Ends the list while its own Dispatch is running, as when a message destroys the
            // window.
            if (message == 'x') list.reset();
            return 2;
        });
        return trace + std::to_string(result);
    }

    std::string trace;
    // The mixins come before the list, which refers to them and so is destroyed first.
    Mixin own{trace, 'a'};
    Mixin added{trace, 'b'};
    std::unique_ptr<MixinList> list = std::make_unique<MixinList>(own);
};

TEST_F(Mixins, SeeAMessageAroundTheWindowUntilOneHandlesIt) {
    EXPECT_EQ(Send('?'), "ab-AB2");
    EXPECT_EQ(Send('a'), "a1");
    // The window has run and given 2, but A handles the message afterwards, so 3 replaces it and B
    // is left out.
    EXPECT_EQ(Send('A'), "ab-A3");
    own.suspended = true;
    EXPECT_EQ(Send('a'), "b-B2");
}

TEST_F(Mixins, AreLeftOutOnceTheWindowIsGone) { EXPECT_EQ(Send('x'), "ab-2"); }

TEST(NameHash, SamplesEveryThirdCharacterOfALongName) {
    const auto hash = [](std::wstring text, int changed = -1) {
        if (changed >= 0) text[changed] = L'#';
        return std::hash<NvxStringT>()(text);
    };
    const std::wstring name(25, L'n');
    EXPECT_EQ(hash(L""), 0x42c52834b230ef45U);
    EXPECT_EQ(hash(L"aspect"), 0x932c3b5b4a27e04aU);
    // Index 4 lies between the sampled characters, so the change goes unseen; index 24 is sampled.
    EXPECT_EQ(hash(name, 4), hash(name));
    EXPECT_NE(hash(name, 24), hash(name));
}

TEST(IgnoringCase, FoldsEveryLetterAloneTheSameInEveryLocale) {
    // Letters fold one to one: ß does not become SS, so it is compared with S and comes later.
    // Order goes by character, not by dictionary, so Z comes before ä.
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        int order;
    } cases[] = {
        {L"Dusk", L"dUSK", 0},      {L"Жук", L"жук", 0},         {L"Éclair", L"éCLAIR", 0},
        {L"Δelta", L"δELTA", 0},    {L"Σίσυφος", L"ΣΊΣΥΦΟΣ", 0}, {L"\U00010400", L"\U00010428", 0},
        {L"Straße", L"STRASSE", 1}, {L"dusk", L"DUST", -1},      {L"Ж", L"жук", -1},
        {L"Zebra", L"ärger", -1},
    };
    const auto ignoringCase = [](const NvxStringT& a, const NvxStringT& b) {
        const int order = a.Compare(b, NvxPlatform::kIgnoreCase);
        return (order > 0) - (order < 0);
    };
    // Copied, because a later setlocale may overwrite the text returned. The locale holds for the
    // whole process and has to be put back.
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << locale << ": " << NvxUtils::String::ToUtf8(each.a));
            EXPECT_EQ(ignoringCase(each.a, each.b), each.order);
            EXPECT_EQ(ignoringCase(each.b, each.a), -each.order);
            EXPECT_NE(NvxStringT(each.a).Compare(each.b), 0) << "case mode 0 stays exact";
        }
    }
    std::setlocale(LC_ALL, kept.c_str());
}

TEST(WindowClasses, AreFoundByTheirNameInAnyCase) {
    ASSERT_TRUE(RegisterClassW({.name = L"Σίσυφος", .procedure = DefWindowProcW}));
    EXPECT_FALSE(RegisterClassW({.name = L"σίσυφοσ", .procedure = DefWindowProcW}));
    EXPECT_EQ(GetClassInfoW(L"ΣΊΣΥΦΟΣ").value_or(WNDCLASSW()).name, L"Σίσυφος");
    UnregisterClassW(L"σΊσυφος");
    EXPECT_FALSE(GetClassInfoW(L"Σίσυφος"));
}

}  // namespace
