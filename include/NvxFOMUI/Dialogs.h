#pragma once

#include <NvxHost/window/Dialog.h>
#include <NvxHost/window/Menu.h>

#include <cstdint>
#include <memory>

/// A dialog that opens its property sheet on the page that was last used.
class NVX_API WTrackingDlg : public WCmnUI_Dialog {
public:
    static constexpr std::int32_t kNoPage = -1;

    using WCmnUI_Dialog::WCmnUI_Dialog;

    /// One that does not track.
    static std::unique_ptr<WTrackingDlg> CreateObject();

    /// When a page was requested after the last one had been restored, the sheet goes back to that one, so that the
    /// requested page is not remembered.
    void DestroyWindow() override;

protected:
    /// A derived class fills these in before it calls OnInitDialog.
    struct Tracking {
        bool enabled = false;
        /// The page is remembered under `dialogId`, or else under `name`.
        bool byId = false;
        std::uint32_t dialogId = 0;
        NvxStringT name;
        /// Not owned. Only a WCmnUI_PropertySheet counts.
        CWnd* sheet = nullptr;
        /// A page that the caller wants shown instead.
        std::int32_t requestedPage = kNoPage;
    };

    bool OnInitDialog() override;

    Tracking tracking_;

private:
    WCmnUI_PropertySheet* TrackedSheet() const;

    bool done_ = false;
    std::int32_t lastTab_ = kNoPage;
};

/// A dialog that opens its help topic for every help command, and can offer a help menu on its controls.
class NVX_API WProdDialog : public WTrackingDlg {
public:
    struct HelpEntry {
        std::uint32_t controlId;
        std::uint32_t helpId;
    };

    using WTrackingDlg::WTrackingDlg;

protected:
    /// The menu is shown only when all three are set.
    struct ContextHelp {
        /// The low word is the number of a menu resource.
        std::uint32_t menuId = 0;
        /// The controls that get the menu, ended by a control id of 0. Not owned.
        const HelpEntry* table = nullptr;
        /// Which submenu of the resource to show. It goes back to 0 after each menu.
        std::uint32_t subMenuIndex = 0;
    };

    LRESULT OnMessage(const MSG& msg) override;
    /// Called just before the menu is shown at the screen position `point`; it may change the menu.
    virtual std::int32_t OnBeforeContextMenu(POINT point, std::int32_t controlId, CMenu& menu);

    /// The control that the last WM_CONTEXTMENU was about. For a label it is the control after it.
    HWND GetClickedWindow() const { return clickedWindow_; }
    std::int32_t GetClickedControlId() const { return clickedId_; }

    ContextHelp contextHelp_;

private:
    LRESULT OnContextMenu(const MSG& msg);
    void OnHelp() const;

    std::int32_t clickedId_ = 0;
    HWND clickedWindow_ = nullptr;
};
