/*
 * Checks the context menu of the numeric entry control: what it lists, what a choice changes and
 * when it stays shut. Open sends the request to the inner edit, and a popup callback writes the
 * menu down as text before it answers with the choice. The returned text therefore shows the state
 * before that choice took effect.
 */
#include "NumboxFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "a, -, b [c, *d]", with "-" for a separator and "*" for a check mark.
NvxStringT Describe(const CMenu& menu) {
    // Submenus are described by the same function, in brackets behind their item.
    NvxStringT text;
    for (const MenuItem& item : menu.items) {
        if (!text.IsEmpty()) text += L", ";
        text += item.text.IsEmpty() ? L"-" : (item.checked ? L"*" : L"") + item.text;
        for (const CMenu& submenu : item.submenu) text += L" [" + Describe(submenu) + L"]";
    }
    return text;
}

class Menu : public NumboxTest {
protected:
    // The list ends at -1. It is static because the settings are given the array itself, not a
    // container of their own.
    static constexpr std::int32_t kUnits[] = {1, 2, 11, -1};

    Menu() { Box().settings.unitList = kUnits; }

    /// Answers the menu that a right click on the edit shows; empty when there is none.
    NvxStringT Open(int choice = 0) {
        // Stays empty if the callback is never called, which is how a test sees that no menu was
        // shown.
        NvxStringT shown;
        NvxHarness::OnPopupMenu([&](const CMenu& menu, POINT point) {
            shown = Describe(menu);
            at = point;
            return choice;
        });
        SendMessageW(Edit(), WM_CONTEXTMENU, ToParam(Edit()), PackPoint(asked));
        return shown;
    }

    static NvxStringT WithUnits(const wchar_t* units) {
        return NvxStringT(L"&Settings..., -, &Units [") + units + L"], -, &Help";
    }

    POINT asked{-40, 135};
    POINT at;
};

TEST_F(Menu, ListsTheUnitsAndSwitchesToTheChosenOne) {
    EXPECT_EQ(Open(1), WithUnits(L"inches, *millimetres, miles"));
    EXPECT_EQ(at, asked);
    // 10 / 25.4 = 0.3937, rounded to three decimals.
    EXPECT_EQ(Text(), L"0.394 in");
    EXPECT_TRUE(IsAllSelected());
    EXPECT_THAT(Sent(), ElementsAre(18));

    // A request by keyboard has no point, so the menu opens at the middle of the edit: 200 + 10 +
    // 43 across and 100 + 30 + 10 down.
    asked = {-1, -1};
    EXPECT_EQ(Open(11), WithUnits(L"*inches, millimetres, miles"));
    EXPECT_EQ(at, (POINT{253, 140}));
    EXPECT_EQ(Box().GetDisplayUnit(), 1);
    EXPECT_THAT(Sent(), IsEmpty());

    Box().settings.unitList = nullptr;
    EXPECT_EQ(Open(), WithUnits(L""));
}

TEST_F(Menu, TheDefaultUnitItemIsCheckedWhileItIsInForce) {
    Box().settings.style = 0x2000;
    const NvxStringT following = WithUnits(L"*Default unit, -, inches, millimetres, miles");
    EXPECT_EQ(Open(2), following);
    EXPECT_EQ(Open(1), WithUnits(L"Default unit, -, inches, *millimetres, miles"));
    EXPECT_FALSE(Box().IsInDefaultUnitMode());
    // Opening the menu is enough to return to the default unit, even though nothing is chosen.
    EXPECT_EQ(Open(), following);
    EXPECT_TRUE(Box().IsInDefaultUnitMode());
    Open(50);
    Box().settings.defaultUnit = 4;
    Open(50);
    // Five openings but four notifications, since the one without a choice sends none.
    EXPECT_THAT(Sent(), ElementsAre(18, 18, 18, 18));

    // With no default unit set, the choice has nothing to switch to, and unit 4 stays.
    Box().settings.defaultUnit = 0;
    Open(50);
    EXPECT_EQ(Box().GetDisplayUnit(), 4);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Menu, HasNoUnitsWhereThereIsNoChoice) {
    for (const auto& [unit, style] : {std::pair{2, 0x10U}, {22, 0U}, {23, 0x2000U}}) {
        Box().SetUnit(unit);
        Box().settings.style = style;
        EXPECT_EQ(Open(), L"&Settings..., -, &Help") << unit;
    }
}

TEST_F(Menu, StaysShutDuringACaptureByStyleAndWithoutItsResource) {
    SetCapture(after);
    EXPECT_EQ(Open(), L"");
    // During a capture the request does not even move the focus; with the style below it does,
    // though no menu follows.
    EXPECT_EQ(GetFocus(), nullptr);
    ReleaseCapture();

    Box().settings.style = 0x4000;
    EXPECT_EQ(Open(), L"");
    EXPECT_EQ(GetFocus(), Edit());

    Box().settings.style = 0;
    // A menu resource without settings and units is shown as it is.
    NvxHarness::SetMenuResource(8896, CMenu{{{0, L"Popup", {CMenu{{{43082, L"Help"}}}}}}});
    EXPECT_EQ(Open(), L"Help");
    NvxHarness::SetMenuResource(8896, std::nullopt);
    EXPECT_EQ(Open(), L"");
}

TEST_F(Menu, HelpReachesTheOwnerInTheControlsName) {
    Open(43082);
    // 40 bytes is the size of HELPINFO in a 64-bit build.
    EXPECT_EQ(std::tuple(owner.help.cbSize, owner.help.iContextType), std::tuple(40U, 1));
    EXPECT_EQ(std::tuple(owner.help.iCtrlId, owner.help.hItemHandle), std::tuple(kNumboxId, window));

    // The request names the inner edit, whose id is 1. The owner must see the control's own id
    // instead, while the context id passes through.
    HELPINFO fromKeyboard{.iCtrlId = 1, .hItemHandle = Edit(), .dwContextId = 7};
    SendMessageW(Edit(), WM_HELP, 0, ToParam(&fromKeyboard));
    EXPECT_EQ(std::tuple(owner.help.iCtrlId, owner.help.dwContextId), std::tuple(kNumboxId, 7U));
}

}  // namespace
