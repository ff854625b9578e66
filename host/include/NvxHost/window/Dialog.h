#pragma once

#include <NvxHost/window/Window.h>

#include <optional>
#include <vector>

struct DialogTemplate {
    NvxStringT title;
    CSize size;
    /// In z-order, which is also the order of the tab stops. Their `parent` is not read, and all are made visible.
    std::vector<CREATESTRUCTW> controls;
};

/// One pass of copying between a dialog's controls and its members.
struct CDataExchange {
    HWND dialog = nullptr;
    /// From the controls to the members.
    bool save = false;
};

NVX_API void DDX_Control(const CDataExchange& exchange, int id, CWnd& control);
NVX_API void DDX_Text(const CDataExchange& exchange, int id, NvxStringT& text);

/// A window made from one of the application's dialog templates.
class NVX_API CDialog : public CWnd {
public:
    explicit CDialog(int templateId = 0, HWND parent = nullptr) : templateId_(templateId), parent_(parent) {}

    /// Runs the dialog and answers the code given to EndDialog; -1 when it cannot be made.
    int DoModal();
    /// Makes it without running it, as a child or with WS_POPUP on its own.
    bool CreateModeless(HWND parent, std::uint32_t style);
    void EndDialog(int result);

protected:
    LRESULT OnMessage(const MSG& msg) override;
    /// True gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(const CDataExchange&) {}
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void UpdateData(bool save) { DoDataExchange({GetSafeHwnd(), save}); }

private:
    int templateId_;
    HWND parent_;
    std::optional<int> result_;
};

/// A dialog with a help topic.
class NVX_API WCmnUI_Dialog : public CDialog {
public:
    explicit WCmnUI_Dialog(int templateId = 0, NvxStringT helpTopic = {}, HWND parent = nullptr)
        : CDialog(templateId, parent), helpTopic_(std::move(helpTopic)) {}

    const NvxStringT& GetHelpTopic() const { return helpTopic_; }

private:
    NvxStringT helpTopic_;
};

class NVX_API WCmnUI_PropertyPage : public CDialog {
public:
    using CDialog::CDialog;
};

/// A dialog that shows one of its pages at a time; at first the one that was added first.
class NVX_API CPropertySheet : public CDialog {
public:
    using CDialog::CDialog;

    /// Makes the page's window inside the sheet's.
    bool AddPage(WCmnUI_PropertyPage& page);
    /// False for an index without a page.
    bool SetActivePage(int index);
    int GetActiveIndex() const { return active_; }

private:
    std::vector<HWND> pages_;
    int active_ = -1;
};

/// A sheet that reports its page as it closes, for UTLGetLastTabUsed.
class NVX_API WCmnUI_PropertySheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;

protected:
    LRESULT OnMessage(const MSG& msg) override;
};

/// The page on which the module's sheet with that id or name was last closed, or -1. The page on which `sheet` closes
/// will be the next answer.
NVX_API int UTLGetLastTabUsed(HINSTANCE module, HWND sheet, std::uint32_t id);
NVX_API int UTLGetLastTabUsedByName(HINSTANCE module, HWND sheet, const NvxStringT& name);

/// The code of UNITSetUnitControlValue that sets the unit which the control names.
inline constexpr int kUnitControlUnit = 9;

NVX_API void UNITSetUnitControlValue(HWND dialog, int id, int code, int value);
