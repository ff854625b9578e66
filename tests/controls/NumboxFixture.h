/*
 * Sets up the dialog in which the numeric entry tests run. The owner records the notifications and
 * commands it receives, and the tests read them back through Sent and `commands`. Keys and the
 * mouse go through the harness, so they take the same path as a user's input.
 */
#pragma once

#include <NvxFOMUI/Numbox.h>
#include <NvxHarness/Windows.h>

#include "HostTest.h"

using NvxHarness::AdvanceClock;
using NvxHarness::PressKey;
using NvxHarness::Type;

using Codes = std::vector<int>;

// Lengths are held in ten-thousandths of a millimetre; settings and values given to the control
// use this scale.
inline constexpr double kMm = 10000;
inline constexpr int kNumboxId = 100;

/// Records what its numeric-entry control tells it, and leaves the rest to its base class.
template <class Base>
class Recording : public Base {
public:
    using Base::Base;

    Codes codes;
    std::vector<std::pair<WPARAM, HWND>> commands;
    std::function<void(int code)> onCode;
    HELPINFO help;

protected:
    LRESULT OnMessage(const MSG& msg) override {
        // Copied at once, because the pointer holds good only while the message is handled.
        if (msg.message == WM_HELP) help = *FromParam<const HELPINFO*>(msg.lParam);
        if (msg.message != WM_COMMAND) return Base::OnMessage(msg);
        if (LOWORD(msg.wParam) == kNumboxId) {
            EXPECT_EQ(FromParam<HWND>(msg.lParam), GetDlgItem(this->GetSafeHwnd(), kNumboxId));
            // Recorded before the callback runs, which may count the codes or destroy the sender.
            codes.push_back(HIWORD(msg.wParam));
            if (onCode) onCode(HIWORD(msg.wParam));
        } else if (HIWORD(msg.wParam) == 0) {
            commands.emplace_back(msg.wParam, FromParam<HWND>(msg.lParam));
        }
        return 0;
    }
};

/// A dialog with a control of 100 x 20 pixels between two other fields. It shows 10 mm, within 0 and 1000 mm.
class NumboxTest : public HostTest {
protected:
    // Points to the right of the edit, which ends at x = 85: near the top, in the middle and near
    // the bottom.
    static constexpr POINT kUpper{92, 4};
    static constexpr POINT kBand{92, 10};
    static constexpr POINT kLower{92, 16};

    NumboxTest() {
        owner.Create({.style = WS_VISIBLE, .rect = {200, 100, 500, 300}});
        // The three fields are created in the order in which Tab visits them.
        before = AddChild(L"EDIT", 90, {10, 5, 110, 25});
        AddNumbox();
        after = AddChild(L"EDIT", 110, {10, 55, 110, 75});
    }

    HWND AddChild(const wchar_t* className, int id, const CRect& rect = {}) const {
        return CreateWindowExW({className, {}, WS_VISIBLE | WS_TABSTOP, rect, owner.GetSafeHwnd(), id});
    }

    // Also replaces a control that a test has destroyed. The maximum is set before the value,
    // which is checked against it, and the mouse is bound anew to the new window.
    void AddNumbox() {
        window = AddChild(L"QLM60_Numbox", kNumboxId, {10, 30, 110, 50});
        Box().settings.maximum = 1000 * kMm;
        Box().settings.decimals = 3;
        Box().CreateEdit(WS_VISIBLE | ES_AUTOHSCROLL);
        Box().SetUnit(Unit::kMillimetre);
        Box().SetValue(10 * kMm);
        mouse.emplace(window);
    }

    std::unique_ptr<CWnd> MakeLabel(int id, const NvxStringT& text = {}) const {
        auto label = std::make_unique<CWnd>();
        label->Create({L"STATIC", text, WS_VISIBLE, {}, owner.GetSafeHwnd(), id});
        return label;
    }

    WNumbox& Box() const { return *WNumbox::FromWindow(window); }
    HWND Edit() const { return GetDlgItem(window, 1); }
    NvxStringT Text() const { return GetWindowTextW(Edit()); }
    bool IsAllSelected() const {
        // EM_GETSEL packs the start into the low word and the end into the high one, so "10 mm"
        // fully selected gives 5 << 16. An empty text counts as selected too.
        return SendMessageW(Edit(), EM_GETSEL) == static_cast<LRESULT>(Text().GetLength() << 16U);
    }
    /// The notifications since the last call.
    Codes Sent() { return std::exchange(owner.codes, {}); }

    /// Replaces the text as the user would, and forgets the notifications of that.
    void Enter(std::wstring_view text) {
        // Taking the focus selects the whole text, so that one Delete empties it.
        SetFocus(window);
        PressKey(VK_DELETE);
        Type(text);
        Sent();
    }

    Recording<CDialog> owner;
    HWND before;
    HWND window;
    HWND after;
    std::optional<NvxHarness::Mouse> mouse;
};
