/*
 * Drives the settings dialog that a numeric entry control opens on command 43083, and then the
 * dialog classes beneath it. Modal dialogs block their caller, so the tests register a callback
 * that acts as the user while the dialog is open, and check the outcome after it has closed. The
 * later tests build small dialogs of their own from templates, to see which control context help
 * picks and which page of a sheet is opened again.
 */
#include <NvxFOMUI/Dialogs.h>
#include <NvxFOMUI/Functions.h>

#include "NumboxFixture.h"

namespace {

using NvxHarness::Mouse;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens the dialog on the fixture's control. The helpers that read texts need `dialog`, so they
// belong inside the callback given to Run.
class Properties : public NumboxTest {
protected:
    // Opens the dialog through the control's command and lets `person` act in it. The call returns
    // once the dialog is closed; `dialog` then still holds the old handle, which a test may use to
    // check that the window is gone.
    void Run(const std::function<void()>& person) {
        NvxHarness::OnModalDialog(8898, [&](HWND opened) {
            dialog = opened;
            person();
        });
        // Forgets the handle of an earlier run, so that the check below proves that the dialog
        // opened this time.
        dialog = nullptr;
        SendMessageW(window, WM_COMMAND, 43083);
        EXPECT_NE(dialog, nullptr);
    }

    NvxStringT TextOf(int id) const { return GetWindowTextW(GetDlgItem(dialog, id)); }
    /// The value, the minimum, the maximum and the step.
    Texts Numbers() const { return {TextOf(1002), TextOf(1003), TextOf(1004), TextOf(1001)}; }
    Texts Units() const { return {TextOf(1005), TextOf(1006), TextOf(1007), TextOf(1008)}; }

    // Takes the focus out of the edit without closing the dialog, and answers what the dialog has
    // made of the typed text.
    NvxStringT TypeAndClickTheBackground(std::wstring_view text) const {
        Type(text);
        Mouse(dialog).Click({2, 2});
        return TextOf(1002);
    }

    HWND dialog = nullptr;
};

TEST_F(Properties, ShowsTheRangeAndHandsBackTheValueOnOk) {
    Box().settings.textLimit = 4;
    Run([&] {
        EXPECT_THAT(Numbers(), ElementsAre(L"10 mm", L"0", L"1000", L"1"));
        EXPECT_EQ(Units(), Texts(4, L"mm"));
        // The limit of four characters swallows the x, which leaves 2 in, or 2 * 25.4 = 50.8 mm.
        Type(L"2 inx");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Text(), L"50.8 mm");
    EXPECT_THAT(Sent(), ElementsAre(15));
    EXPECT_EQ(GetFocus(), Edit());
    EXPECT_TRUE(IsAllSelected());
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(Properties, CancelAndUnreadableTextLeaveTheValue) {
    Run([&] { Type(L"77"), PressKey(VK_ESCAPE); });
    EXPECT_THAT(Sent(), IsEmpty());
    // Enter accepts the dialog here, but the text holds no number, so the old value stays.
    Run([&] { Type(L"wide"), PressKey(VK_RETURN); });
    EXPECT_EQ(Text(), L"10 mm");
}

TEST_F(Properties, LeavingTheEditPutsItsValueIntoTheRange) {
    // 2 m are 2000 mm and are cut to the maximum of 1000. The 20 mm of the next line are within
    // the range, so that text stays as typed, with its unit.
    Run([&] { EXPECT_EQ(TypeAndClickTheBackground(L"2 m"), L"1000"); });
    Run([&] { EXPECT_EQ(TypeAndClickTheBackground(L"2 cm"), L"2 cm"); });

    // The factor of 100 applies to the limits as well: 0.5 is shown as 50, and 80 stands for 0.8,
    // which is too much.
    Box().settings = {.style = 0x40, .maximum = 0.5, .displayFactor = 100};
    for (const int unit : {22, 0}) {
        Box().SetDisplayUnit(unit);
        Run([&] {
            EXPECT_EQ(Units(), Texts(4));
            EXPECT_EQ(TextOf(1004), L"50");
            EXPECT_EQ(TypeAndClickTheBackground(L"80"), L"50");
        });
    }
    // Written out, 2 to the power of 120 has 37 digits, of which 31 are shown. The text 1e40 is
    // above even this maximum, and what comes back is the largest 32-bit integer.
    Box().settings = {.maximum = 0x1p120};
    Run([&] {
        EXPECT_EQ(TextOf(1004).GetLength(), 31U);
        EXPECT_EQ(TypeAndClickTheBackground(L"1e40"), L"2147483647");
    });
}

TEST_F(Properties, PixelsHaveOneDecimalOnRequest) {
    Box().SetUnit(Unit::kPixel);
    // 1000 mm at 96 pixels to 25.4 mm are 3779.5276 pixels, rounded to three decimals here and to
    // one below.
    Run([&] { EXPECT_EQ(TextOf(1004), L"3779.528"); });
    Box().settings.style = 0x10000;
    Run([&] { EXPECT_EQ(TextOf(1004), L"3779.5"); });
}

TEST_F(Properties, IsTitledAfterTheCaption) {
    // The first ampersand and the first colon go, as do blanks at the end; a doubled ampersand and
    // a second colon stay. The Far Eastern look drops a mnemonic in brackets altogether, where the
    // other look keeps its letter.
    const struct {
        const wchar_t* caption;
        bool farEast;
        const wchar_t* title;
    } cases[] = {
        {nullptr, false, L" Settings"},
        {L"&Width : ", false, L"Width Settings"},
        {L"&A && b: c:", false, L"A && b c: Settings"},
        {L"Width(&W):", false, L"Width(W) Settings"},
        {L"Width(&W):", true, L"Width Settings"},
        {L"&Width:", true, L"Width Settings"},
    };
    for (const auto& each : cases) {
        NvxHarness::SetLook({.farEast = each.farEast});
        Box().settings.captionLabel = each.caption ? MakeLabel(IDC_STATIC, each.caption) : nullptr;
        Run([&] { EXPECT_EQ(GetWindowTextW(dialog), each.title); });
    }
}

// The resource handle is switched only while the dialog is open. The four messages sent inside are
// four ways to ask for help, and each must lead to the same topic.
TEST_F(Properties, RunsOnTheLibrarysResourcesAndAnswersEveryCallForHelp) {
    auto* library = FromParam<HINSTANCE>(0x1000);
    FDLGSetResourceHandle(library);
    Run([&] {
        EXPECT_EQ(AfxGetResourceHandle(), library);
        SendMessageW(GetFocus(), WM_HELP);
        SendMessageW(dialog, WM_COMMANDHELP);
        SendMessageW(dialog, WM_COMMAND, 9);
        SendMessageW(dialog, WM_COMMAND, 43148);
    });
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    EXPECT_EQ(helpTopics, Texts(4, L"IDDH_NBXPROPDLG"));

    // Without its template the dialog cannot open, so Run, which expects one, is of no use here.
    // The focus is first moved away to show that the command still brings it back to the edit.
    NvxHarness::SetDialogTemplate(8898, std::nullopt);
    SetFocus(after);
    SendMessageW(window, WM_COMMAND, 43083);
    EXPECT_EQ(GetFocus(), Edit());
}

// Makes the outcome of the search for a control visible: the menu's last item carries the id that
// was found.
class HelpfulDialog : public WProdDialog {
public:
    HelpfulDialog() : WProdDialog(1, L"IDDH_TEST") {}

    void Offer(std::uint32_t subMenu) { contextHelp_ = {0x70002, kTable, subMenu}; }

private:
    // The pair of zeros ends the table. Control 14 stands behind it and so counts as not listed.
    static constexpr HelpEntry kTable[] = {{11, 1}, {12, 1}, {13, 1}, {15, 1}, {0, 0}, {14, 1}};

    std::int32_t OnBeforeContextMenu(POINT, std::int32_t controlId, CMenu& menu) override {
        menu.AppendMenu(controlId, L"About it");
        return 0;
    }
};

using DialogBases = HostTest;

TEST_F(DialogBases, ContextHelpFindsTheControlThatIsMeant) {
    const auto control = [](const wchar_t* kind, int id, int top, int bottom, std::uint32_t style = 0) {
        return CREATESTRUCTW{kind, {}, style, {0, top, 100, bottom}, nullptr, id};
    };
    NvxHarness::SetDialogTemplate(1, {{L"",
                                       {100, 200},
                                       {control(L"STATIC", 0xFFFF, 0, 10), control(L"EDIT", 11, 10, 20),
                                        control(L"BUTTON", 12, 20, 100, BS_GROUPBOX), control(L"STATIC", 13, 30, 40),
                                        control(L"EDIT", 14, 40, 50), control(L"STATIC", 15, 50, 60)}}});
    // Offer(1) picks the second entry, whose submenu holds the help command; the first entry is
    // empty.
    NvxHarness::SetMenuResource(2, CMenu{{{}, {0, L"Help", {CMenu{{{43148, L"What is this?"}}}}}}});
    int about = 0;
    POINT at;
    // Notes the id found and then chooses the first item, which asks for help on the dialog's
    // topic.
    NvxHarness::OnPopupMenu([&](const CMenu& menu, POINT point) {
        about = menu.items.back().id;
        at = point;
        return menu.items.front().id;
    });
    HelpfulDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr, WS_VISIBLE));
    HWND window = dialog.GetSafeHwnd();
    SetWindowPos(window, {300, 300, 400, 500});
    // Answers 0 if no menu opened, because `about` is cleared after each question.
    const auto ask = [&](int y) {
        Mouse(window).RightClick({50, y});
        return std::exchange(about, 0);
    };

    // A label with the id 0xFFFF stands for the control after it, and a control inside a group box
    // wins over the box. The box itself answers only where nothing else lies, as at 90.
    const std::tuple<const char*, int, int> cases[] = {
        {"label", 5, 11},    {"edit", 15, 11},       {"group", 90, 12}, {"inside the group", 55, 15},
        {"unlisted", 45, 0}, {"background", 150, 0},
    };
    for (const auto& [name, y, id] : cases) {
        dialog.Offer(1);
        EXPECT_EQ(ask(y), id) << name;
    }
    // Four of the six cases open the menu, and each of those asks for help once.
    EXPECT_EQ(helpTopics, Texts(4, L"IDDH_TEST"));

    // The offer left over from the background case is used up by the first question. With control
    // 14 hidden the search never gets to 15 and falls back on the group box; the second question
    // then finds no offer.
    ShowWindow(GetDlgItem(window, 14), false);
    EXPECT_EQ(ask(55), 12) << "a hidden control ends the search";
    EXPECT_EQ(ask(15), 0) << "the submenu is offered once";

    dialog.Offer(1);
    // The point -1, -1 is that of a request by keyboard. The menu then opens at the middle of
    // control 11: 300 + 50 and 300 + 15.
    SendMessageW(window, WM_CONTEXTMENU, ToParam(GetDlgItem(window, 11)), PackPoint({-1, -1}));
    EXPECT_EQ(at, (POINT{350, 315}));
}

// A dialog around a sheet of three pages, with the tracking data open to the test.
class TabbedDialog : public WTrackingDlg {
public:
    using WTrackingDlg::Tracking;
    using WTrackingDlg::tracking_;

    explicit TabbedDialog(Tracking tracking) : WTrackingDlg(1) { tracking_ = std::move(tracking); }

    WCmnUI_PropertySheet sheet{1};

private:
    bool OnInitDialog() override {
        // The sheet and its pages must exist before the base class runs, since that is where the
        // remembered page is opened.
        sheet.CreateModeless(GetSafeHwnd(), WS_VISIBLE);
        for (WCmnUI_PropertyPage& page : pages_) sheet.AddPage(page);
        tracking_.sheet = &sheet;
        return WTrackingDlg::OnInitDialog();
    }

    WCmnUI_PropertyPage pages_[3] = {WCmnUI_PropertyPage(1), WCmnUI_PropertyPage(1), WCmnUI_PropertyPage(1)};
};

TEST_F(DialogBases, ASheetOpensOnThePageLastUsedUnderItsIdOrName) {
    NvxHarness::SetDialogTemplate(1, DialogTemplate());
    // Answers the page on which it opens, and closes it on another.
    const auto visit = [](const TabbedDialog::Tracking& tracking, int leaveOn, bool requested = false) {
        TabbedDialog dialog(tracking);
        int opened = -1;
        NvxHarness::OnModalDialog(1, [&](HWND) {
            opened = dialog.sheet.GetActiveIndex();
            dialog.sheet.SetActivePage(leaveOn);
            if (requested) dialog.tracking_.requestedPage = leaveOn;
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return opened;
    };
    const TabbedDialog::Tracking byId{.enabled = true, .byId = true, .dialogId = 7, .name = L"Options"};
    const TabbedDialog::Tracking byName{.enabled = true, .dialogId = 7, .name = L"Options"};
    // The first two visits store page 2 under the id and page 1 under the name, independently of
    // each other.
    EXPECT_EQ(visit(byId, 2), 0);
    EXPECT_EQ(visit(byName, 1), 0);
    // Neither tracking that is off nor a requested page reads or changes what is stored: both
    // visits open on page 0, and page 2 is still there afterwards.
    EXPECT_EQ(visit({.byId = true, .dialogId = 7}, 1), 0);
    EXPECT_EQ(visit({.enabled = true, .byId = true, .dialogId = 7, .requestedPage = 1}, 1), 0);
    // A page requested while the dialog is open keeps the closing page from being stored, so the
    // next visit opens on 2 again.
    EXPECT_EQ(visit(byId, 1, true), 2);
    EXPECT_EQ(visit(byId, 0), 2);
    EXPECT_EQ(visit(byName, 0), 1);
}

}  // namespace
