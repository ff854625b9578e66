/*
 * Runs a modal dialog for one numeric-entry control. On opening, it settles the control's own
 * text, takes over the display unit, and writes the limits, the step and the current text into its
 * fields. When the edit field loses the focus, a value out of range is replaced there by the
 * nearest limit; OK then reads the field again and hands the result to the control. The dialog
 * keeps only a reference to the control, so the control has to outlive the modal loop.
 */
#include <NvxFOMUI/Dialogs.h>
#include <NvxFOMUI/Functions.h>
#include <NvxFOMUI/Numbox.h>

#include <NvxHost/resources/Resources.h>

#include <array>

#include "NumboxRules.h"

namespace fomui {
namespace {

constexpr int kTemplate = 8898;
constexpr int kIncrementText = 1001;
constexpr int kValueEdit = 1002;
constexpr int kMinimumText = 1003;
constexpr int kMaximumText = 1004;
// OnInitDialog gives all four the same text, so the order of the ids does not matter.
constexpr std::array kUnitTexts = {1005, 1006, 1008, 1007};
constexpr std::wstring_view kTitle = L"95589295-73e6-40a8-a410-f6643bad0701";

// Only the first `c` goes, so "A && B" becomes "A & B". The blanks at the end are trimmed only
// after a removal: "Width :" becomes "Width", but a text without `c` keeps its trailing blanks.
void RemoveFirstChar(std::wstring& text, wchar_t c) {
    const std::size_t position = text.find(c);
    if (position == std::wstring::npos) return;
    text.erase(position, 1);
    while (!text.empty() && std::iswspace(text.back())) text.pop_back();
}

/// A label without its mnemonic and its colon.
NvxStringT PlainLabel(std::wstring_view label, bool farEast) {
    // Far Eastern labels carry the mnemonic in brackets after the name, as in "Name(&N):". Cutting
    // at the bracket drops the mnemonic and the colon in one go.
    if (const std::size_t mnemonic = label.find(L'('); farEast && mnemonic != std::wstring_view::npos) {
        return NvxStringT(label.substr(0, mnemonic));
    }
    std::wstring text(label);
    RemoveFirstChar(text, L'&');
    RemoveFirstChar(text, L':');
    return text;
}

/// Makes the library's resources the current ones for as long as it lives.
class LibraryResources {
public:
    LibraryResources() { AfxSetResourceHandle(SUDIGetResourceHandle()); }
    ~LibraryResources() { AfxSetResourceHandle(previous_); }

    // A copy would set the handle back a second time, at the end of its own life.
    LibraryResources(const LibraryResources&) = delete;
    LibraryResources& operator=(const LibraryResources&) = delete;

private:
    // Initialised before the constructor's body runs, so it still gets the handle that was current
    // before the switch.
    HINSTANCE previous_ = AfxGetResourceHandle();
};

/// Shows the range and the step of a numeric-entry control, and takes a value for it.
class WNumboxPropDlg final : public WProdDialog {
public:
    explicit WNumboxPropDlg(WNumbox& control)
        : WProdDialog(kTemplate, L"IDDH_NBXPROPDLG", control.GetSafeHwnd()), control_(control), valueEdit_(control) {
        tracking_ = {.enabled = true, .byId = true, .dialogId = kTemplate, .sheet = this};
    }

private:
    LRESULT OnMessage(const MSG& msg) override {
        // The low word of wParam is the control's id and the high word the notification code,
        // which is how MAKEWPARAM packs them. The message still goes on to the base class.
        if (msg.message == WM_COMMAND && msg.wParam == MAKEWPARAM(kValueEdit, EN_KILLFOCUS)) OnValueKillFocus();
        // A click on the dialog itself takes the focus from the edit field, which brings on
        // EN_KILLFOCUS and with it the range check.
        if (msg.message == WM_LBUTTONDOWN) SetFocus(GetSafeHwnd());
        return WProdDialog::OnMessage(msg);
    }

    void DoDataExchange(const CDataExchange& exchange) override {
        DDX_Control(exchange, kMinimumText, minimumText_);
        DDX_Control(exchange, kMaximumText, maximumText_);
        DDX_Control(exchange, kIncrementText, incrementText_);
        DDX_Control(exchange, kValueEdit, valueEdit_);
        for (std::size_t i = 0; i < kUnitTexts.size(); ++i) DDX_Text(exchange, kUnitTexts[i], unitTexts_[i]);
    }

    bool OnInitDialog() override {
        WTrackingDlg::OnInitDialog();
        const auto& caption = control_.settings.captionLabel;
        const NvxStringT label = caption ? GetWindowTextW(caption->GetSafeHwnd()) : NvxStringT();
        SetWindowTextW(GetSafeHwnd(),
                       PlainLabel(label, NuvIsFarEastWindow()) + L" " + Framework::Resources::GetString(kTitle));
        SendMessageW(valueEdit_.GetSafeHwnd(), EM_LIMITTEXT, control_.settings.textLimit);

        // Called for its effect, not its result: it reads the control's text into its value,
        // clamped to the range, unless kNoValidation is set.
        control_.GetValue();
        unit_ = control_.GetDisplayUnit();
        // Has to come before UpdateData(false), which copies these strings to the fields. For
        // percentages and degrees they stay empty.
        if (HasOtherUnits(unit_)) unitTexts_.fill(UNITGetUnitAsString(unit_, Unit::kAbbreviation));
        UpdateData(false);
        // Needs unit_, which Format reads for the conversion.
        ShowRangeTexts();

        NvxStringT text;
        // The text is taken over as it stands, not formatted anew, so the dialog opens with what
        // the control shows. EM_LIMITTEXT restricts typing only and does not shorten it.
        control_.GetText(text);
        SetWindowTextW(valueEdit_.GetSafeHwnd(), text);
        return true;
    }

    // Enter can lead here without the edit field losing the focus, so the value may not have been
    // clamped yet; SetValue validates it unless kNoValidation is set. The parent is told after
    // SetValue, so that it finds the new value.
    void OnOK() override {
        control_.SetValue(valueEdit_.ParseValue());
        control_.NotifyParent(WNumbox::kCommitted);
        CDialog::OnOK();
    }

    // Expects base units and leaves the unit out, as that has fields of its own. With
    // kPixelTenths, a pixel value set to 3 decimals is asked for with 1; automatic decimals stay
    // automatic.
    NvxStringT Format(double value) const {
        const WNumbox::Settings& settings = control_.settings;
        const std::uint32_t forPixels = settings.style & WNumbox::kPixelTenths ? 1 : settings.decimals;
        const std::uint32_t decimals = DecimalsFor(unit_, settings.decimals, forPixels);
        return FittedValueText(decimals, false, [&](std::uint32_t fitting, bool) {
            return UNITConvToUnitAndString(value, unit_, settings.unitParameter, fitting);
        });
    }

    void ShowRangeTexts() const {
        const auto show = [&](const CStatic& text, double value) {
            SetWindowTextW(text.GetSafeHwnd(), Format(value * control_.settings.displayFactor));
        };
        show(maximumText_, control_.settings.maximum);
        show(minimumText_, control_.settings.minimum);
        // Asked for in base units, because Format converts from those.
        show(incrementText_, control_.GetIncrement(WNumbox::kBaseUnits));
    }

    void OnValueKillFocus() const {
        const double typed = valueEdit_.ParseValue();
        const double clamped = ClampToRange(typed, control_.settings);
        // A value within the range keeps the text just as it was typed.
        if (clamped == typed) return;
        // In the scale of what was typed, for OK reads it again.
        const double shown = clamped * TypedScale(control_.settings);
        // With kScaled, a maximum of 1 and a factor of 100, a parsed 2.5 is clamped to 1 and shown
        // as 100. Without a unit there is nothing to convert to, so a whole number is written, as
        // SetValue does.
        SetWindowTextW(valueEdit_.GetSafeHwnd(), unit_ == Unit::kNone ? WholeNumberText(shown) : Format(shown));
    }

    WNumbox& control_;
    std::int32_t unit_ = Unit::kNone;
    CStatic minimumText_;
    CStatic maximumText_;
    CStatic incrementText_;
    WNbxBaseEdit valueEdit_;
    std::array<NvxStringT, kUnitTexts.size()> unitTexts_;
};

bool RunPropertiesDialog(WNumbox& control) {
    WNumboxPropDlg dialog(control);
    // In force for the whole modal loop, so that resources looked up while the dialog opens and
    // runs come from the library. Being declared last, it sets the old handle back before the
    // dialog object goes.
    const LibraryResources resources;
    return dialog.DoModal() == IDOK;
}

}  // namespace
}  // namespace fomui

void WNumbox::ShowPropertiesDialog() {
    if (fomui::RunPropertiesDialog(*this)) SelectText();
    SetFocus(edit_.GetSafeHwnd());
}
