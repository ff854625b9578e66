/*
 * Checks the binding layer, through which controls reach a data source by property and command
 * names, along with contexts, dialogs and XML nodes. CounterDS registers its names in
 * FillDataSourceMap; Get, Set and Invoke find them there, and its methods call UpdateListeners so
 * that bound properties read again. The fixture puts one CounterDS in the application context, and
 * the tests add copies, child contexts and listeners around it.
 */
#include <Nvx/DataSource.h>
#include <NvxHost/xml/Xml.h>
#include <Sample/BindingReference.h>

#include "HostTest.h"

class CounterDS : public DataSource<CounterDS> {
public:
    void FillDataSourceMap() {
        AddProperty(this, L"Count", &CounterDS::GetCount, &CounterDS::SetCount);
        AddCommand(this, L"OnReset", &CounterDS::OnReset);
        AddReadOnlyProperty(this, L"Half", &CounterDS::GetHalf);
    }

    int GetCount() const { return count_; }
    void SetCount(const int& count) {
        count_ = count;
        // Half is worked out from the count, so it has to be named too, or a control bound to it
        // would keep the old value.
        UpdateListeners(L"Count,Half");
    }
    double GetHalf() {
        // Notifies about the very property being read, so a bound control that reread on this
        // would never finish; the binding has to ignore it.
        UpdateListeners(L"Half");
        return count_ / 2.0;
    }
    void OnReset() {
        count_ = 0;
        // The star stands for every property and the minus takes Half out again, so a control
        // bound to Half isn't told of a reset.
        UpdateListeners(L"*,-Half");
    }

private:
    int count_ = 0;
};

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DataSources : public HostTest {
protected:
    CounterDS& counter = Sample::AddNew<CounterDS>(AppContext());
};

TEST_F(DataSources, RegisterTheirEntriesOnceAfterConstruction) {
    EXPECT_EQ(Sample::DescribeBindings(counter),
              "[CounterDS]\nCount\trw\tint\nOnReset\tcommand\tvoid\nHalf\tr\tdouble\n");

    counter.SetCount(3);
    // The copy takes the count but not the entries, which were added with the original's this
    // pointer. PostConstruct registers the copy's own, and a second call adds nothing.
    CounterDS copy = counter;
    EXPECT_FALSE(copy.IsProperty(L"Count"));
    copy.PostConstruct();
    copy.PostConstruct();
    EXPECT_EQ(Sample::DescribeBindings(copy), Sample::DescribeBindings(counter));
    Set(copy, L"Count", Get<int>(copy, L"Count") + 1);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_EQ(counter.GetCount(), 3);
}

TEST_F(DataSources, FindEveryNameWhileTheyAreAddedAndTheLaterOfTwoEqualNames) {
    CounterDS source;
    source.PostConstruct();
    // Looking up after each addition catches a name lost while the map grows; the second loop asks
    // for the early ones again.
    for (int i = 0; i < 300; ++i) {
        const NvxStringT name = L"Count" + std::to_wstring(i);
        source.AddReadOnlyProperty(&source, name, &CounterDS::GetHalf);
        EXPECT_TRUE(source.IsProperty(name)) << i;
        EXPECT_FALSE(source.IsWritableProperty(name)) << i;
        EXPECT_FALSE(source.IsProperty(name + L"x")) << i;
    }
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(source.IsProperty(L"Count" + std::to_wstring(i))) << i;
    EXPECT_FALSE(source.IsProperty(L""));

    source.AddProperty(&source, L"Count7", &CounterDS::GetCount, &CounterDS::SetCount);
    Set(source, L"Count7", 5);
    EXPECT_EQ(Get<int>(source, L"Count7"), 5);
    EXPECT_TRUE(source.IsWritableProperty(L"Count7"));
}

TEST_F(DataSources, MisuseNamesThePropertyAndChangesNothing) {
    const auto fails = [](const char* text) { return ThrowsMessage<Binding::Error>(HasSubstr(text)); };
    Notifications sent(counter);
    EXPECT_THAT([&] { Get<int>(counter, L"Total"); }, fails("CounterDS.Total is not a property"));
    EXPECT_THAT([&] { Set(counter, L"OnReset", 1); }, fails("OnReset is not a property"));
    EXPECT_THAT([&] { Set(counter, L"Half", 1.0); }, fails("Half is read-only"));
    EXPECT_THAT([&] { Set(counter, L"Count", 1.0); }, fails("Count has another type"));
    EXPECT_THAT([&] { Get<unsigned>(counter, L"Count"); }, fails("Count has another type"));
    EXPECT_THAT([&] { Invoke(counter, L"put_Count"); }, fails("put_Count is not a command"));
    EXPECT_EQ(counter.GetCount(), 0);
    // Each attempt fails before a getter or setter runs, so not even a notification goes out.
    EXPECT_EQ(sent.Take(), Texts{});
}

TEST_F(DataSources, ABoundControlRereadsWhatIsNamedButNotFromItsOwnRead) {
    int reads = 0;
    Binding::BoundProperty<int> count(counter, L"Count");
    const Binding::BoundProperty<double> half(counter, L"Half", [&] { ++reads; });

    count.SetValue(5);
    EXPECT_EQ(half.GetValue(), 2.5);
    Invoke(counter, L"OnReset");
    EXPECT_EQ(count.GetValue(), 0);
    // Names match whole: neither a longer one nor a beginning of Half causes a read, so the count
    // stays at the 1 from SetValue(5).
    counter.UpdateListeners(L"HalfWay,Hal");
    EXPECT_EQ(reads, 1);
}

TEST_F(DataSources, EndWithTheirContextAndAreFoundThroughItsParents) {
    std::optional<DataContext> child(std::in_place, AppContext(), L"Child");
    EXPECT_EQ(child->GetDataSource(L"CounterDS"), &counter);
    CounterDS& own = Sample::AddNew<CounterDS>(*child);
    EXPECT_EQ(child->GetDataSource(L"CounterDS"), &own);
    EXPECT_EQ(own.GetDataContext(), &*child);

    Binding::BoundProperty<int> outliving(own, L"Count");
    child.reset();
    // The source ended with its context. The write must neither reach it nor fall back to the
    // parent's CounterDS.
    outliving.SetValue(1);
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(DataSources, AContextListTakesFactoryKeysWhole) {
    // Some keys hold a comma themselves, so the list can't just be split at commas. In the last
    // case fillStyleAndMore only begins like a key and must not match.
    const struct {
        const wchar_t* list;
        bool catalogue, fills;
    } cases[] = {
        {L"frame,fillStyle, frame,FillDS", true, true},
        {L"frame,FillDS,frame,fillStyle", true, true},
        {L" FillListsDatasource ,", true, false},
        {L"frame,fillStyleAndMore, frame", false, false},
    };
    for (const auto& [list, catalogue, fills] : cases) {
        DataContext docker(AppContext(), L"Docker", list);
        EXPECT_EQ(docker.GetDataSource(L"FillListsDatasource") != nullptr, catalogue) << list;
        EXPECT_EQ(docker.GetDataSource(L"FillDS") != nullptr, fills) << list;
    }
}

TEST_F(DataSources, AnEmptyDestroyHandlerIsIgnored) {
    CounterDS witness;
    witness.SetCount(3);
    {
        CounterDS doomed;
        doomed.AddDestroyHandler({});
        doomed.AddDestroyHandler({&witness, &CounterDS::OnReset});
    }
    EXPECT_EQ(witness.GetCount(), 0);
}

TEST_F(DataSources, ADialogIsConfirmedOnlyWhenClosedSo) {
    constexpr WCmnUI_Guid kDialog(L"dialog");
    IUserInterfaceMgr& ui = *AppContext().GetUIMgr();
    const auto confirmed = [&] {
        // Starts non-empty, so a dialog that isn't confirmed has to clear the result. Of the codes
        // tried below only 1 does not confirm.
        WCmnUI_Guid result(L"stale");
        ui.RunDialog(result, kDialog, &AppContext());
        return !result.IsEmpty();
    };
    EXPECT_FALSE(confirmed());
    for (const int code : {0, 1, 2}) {
        NvxHarness::OnDialog(kDialog, [&](auto&) { ui.CloseDialog(kDialog, code, 0); });
        EXPECT_EQ(confirmed(), code != 1);
    }
    NvxHarness::OnDialog(kDialog, [&](auto&) { ui.CloseDialog(WCmnUI_Guid(L"another"), 0, 0); });
    EXPECT_FALSE(confirmed());
}

TEST(Xml, NodesOutliveTheirDocumentButNotTheirRemoval) {
    WXmlDoc document(L"<root/>");
    WXmlNode root = document.GetRoot();
    WXmlNode leaf = root.MakePath(L"box[@id='1']/leaf");
    leaf.SetValue(L"@text", L"<\u00E9\U0001F600>");
    EXPECT_EQ(root.MakePath(L"box[@id='1']/leaf"), leaf);
    // A failed load leaves nodes taken before it usable, as the next query through root shows.
    EXPECT_FALSE(document.LoadFromString(L"<broken"));
    EXPECT_EQ(root.SelectSingleNode(L".//box[@id='1']/*").GetString(L"@text"), L"<\u00E9\U0001F600>");
    EXPECT_FALSE(root.SelectSingleNode(L"[[").IsValid());

    const WXmlNode copy = root.DeepCopy();
    root.RemoveChild(L"box");
    EXPECT_FALSE(leaf.IsValid());
    EXPECT_EQ(root.ToString(), L"<root/>");
    EXPECT_TRUE(copy.SelectSingleNode(L"box/leaf").IsValid());
}

}  // namespace
