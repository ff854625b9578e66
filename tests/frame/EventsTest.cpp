/*
 * Checks how the broadcaster delivers named events to registered listeners. Ear registers two
 * handlers for one name, one without and one with a text argument, and writes what arrives to
 * heard. The broadcaster is one instance shared by the tests, while the fixture registers a new
 * Ear for each.
 */
#include <NvxHost/events/AppEvents.h>

#include "HostTest.h"

namespace {

class Ear : public AppEventListener {
public:
    Ear() : AppEventListener(true) {}

    void InitEventMap() override {
        DeclareEvents(EventRegister0<Ear>(L"Event", this, &Ear::OnPlain),
                      EventRegister1<Ear, NvxStringT>(L"Event", this, &Ear::OnText));
    }

    Texts heard;
    // Runs inside a delivery, so a test can change the registrations while the broadcaster is
    // still going through them.
    std::function<void()> then;

private:
    void OnPlain() { OnText(L"(plain)"); }
    void OnText(NvxStringT text) {
        heard.push_back(std::move(text));
        if (then) then();
    }
};

class Events : public HostTest {
protected:
    Events() { ear.RegisterAppEventListeners(); }

    IAppEventBroadcaster& events = IAppEventBroadcaster::GetInstance();
    Ear ear;
};

TEST_F(Events, ReachEachListenerOnceAndOnlyThroughItsOwnSignature) {
    ear.RegisterAppEventListeners();
    events.NotifyListeners1(L"Event", L"text");
    events.NotifyListeners(L"Event");
    events.NotifyListeners1(L"Other", L"unheard");
    EXPECT_EQ(ear.heard, (Texts{L"text", L"(plain)"}));
}

TEST_F(Events, OnlyTheLatestHeldPostingIsDelivered) {
    std::vector<Any> forwarded;
    events.ForwardTo([&](const NvxStringT&, const std::vector<Any>& arguments) { forwarded = arguments; });
    events.Hold(L"Event");
    events.NotifyListeners1(L"Event", L"first");
    events.NotifyListeners1(L"Event", L"second");
    EXPECT_TRUE(ear.heard.empty() && forwarded.empty());

    events.Release(L"Event");
    events.Release(L"Event");
    EXPECT_EQ(ear.heard, Texts{L"second"});
    EXPECT_EQ(forwarded, std::vector{Any(NvxStringT(L"second"))});
    // The broadcaster outlives this test, and the lambda refers to a local variable.
    events.ForwardTo({});
}

TEST_F(Events, ListenersMayLeaveDuringADelivery) {
    Ear other;
    other.RegisterAppEventListeners();
    // Whichever hears first removes both, yet the delivery under way still reaches the other; only
    // the next one finds nobody.
    ear.then = other.then = [&] {
        ear.UnregisterAppEventListeners();
        other.UnregisterAppEventListeners();
    };
    events.NotifyListeners1(L"Event", L"first");
    events.NotifyListeners1(L"Event", L"second");
    EXPECT_EQ(ear.heard, Texts{L"first"});
    EXPECT_EQ(other.heard, Texts{L"first"});
}

TEST_F(Events, ADestroyedListenerHasLeftAndTheLastToLeaveEndsTheEntry) {
    std::make_unique<Ear>()->RegisterAppEventListeners();
    events.NotifyListeners1(L"Event", L"text");
    // Ear registers twice under the name, so the temporary leaves two.
    EXPECT_EQ(events.TakeRemovedListeners(L"Event").size(), 2U);

    ear.UnregisterAppEventListeners();
    ear.RegisterAppEventListeners();
    EXPECT_TRUE(events.TakeRemovedListeners(L"Event").empty());
}

}  // namespace
