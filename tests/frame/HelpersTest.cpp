#include <Nvx/Metrics.h>
#include <Nvx/MixinList.h>
#include <NvxHost/lists/List.h>

#include "HostTest.h"

namespace {

TEST(DpiScaling, TruncatesAndKeepsItsMarks) {
    const WindowPainter::IMetrics metrics{144, 192};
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
            if (message == 'x') list.reset();
            return 2;
        });
        return trace + std::to_string(result);
    }

    std::string trace;
    Mixin own{trace, 'a'};
    Mixin added{trace, 'b'};
    std::unique_ptr<MixinList> list = std::make_unique<MixinList>(own);
};

TEST_F(Mixins, SeeAMessageAroundTheWindowUntilOneHandlesIt) {
    EXPECT_EQ(Send('?'), "ab-AB2");
    EXPECT_EQ(Send('a'), "a1");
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
    EXPECT_EQ(hash(name, 4), hash(name));
    EXPECT_NE(hash(name, 24), hash(name));
}

}  // namespace
