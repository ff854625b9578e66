#pragma once

#include <Nvx/MixinList.h>
#include <NvxHost/units/Units.h>
#include <NvxHost/window/Look.h>
#include <NvxHost/window/Menu.h>
#include <NvxHost/window/Window.h>

#include <cstdint>
#include <functional>
#include <memory>

class WNumbox;

/// An edit whose text is a value of a numeric-entry control. It leaves Tab, Enter and Escape to its dialog.
class NVX_API WNbxBaseEdit : public CEdit {
public:
    explicit WNbxBaseEdit(WNumbox& control) : control_(control) {}

    /// The text as the control reads it, in base units.
    double ParseValue() const;

protected:
    LRESULT OnMessage(const MSG& msg) override;

    WNumbox& control_;
};

/// The edit child of a numeric-entry control.
class NVX_API WNumboxEdit final : public WNbxBaseEdit {
public:
    using WNbxBaseEdit::WNbxBaseEdit;

    LRESULT WindowProc(const MSG& msg) override;

private:
    LRESULT OnMessage(const MSG& msg) override;
    void OnKeyDown(const MSG& msg);
    void OnKillFocus(const MSG& msg);
    void Commit();

    WindowPainter::LegacyScalerOptOut scalerOptOut_;
    MixinList mixins_{scalerOptOut_};
};

/// The numeric-entry control: a field for a measured value, with spin buttons and a menu of units. Values are in the
/// host's base units unless it is said otherwise.
///
/// The object is born with a window of the class kClassName, which FOMUIInitialize registers, and dies with it. Its
/// owner makes the window, reaches the object, fills in `settings` and has the edit child made:
///
///     HWND window = CreateWindowExW({.className = WNumbox::kClassName, ...});
///     WNumbox& width = *WNumbox::FromWindow(window);
///     width.settings.maximum = 10 * Unit::kBasePerInch;
///     width.settings.decimals = 2;
///     width.CreateEdit(WS_VISIBLE | ES_AUTOHSCROLL);
///     width.SetUnit(Unit::kMillimetre);
///     width.SetValue(125000);
///
/// The owner may destroy the window from inside any notification.
class NVX_API WNumbox final : public CWnd, public std::enable_shared_from_this<WNumbox> {
    struct Passkey {};

public:
    static constexpr const wchar_t* kClassName = L"QLM60_Numbox";
    /// The dialog id of the edit child.
    static constexpr int kEditId = 1;
    /// For GetIncrement.
    static constexpr std::int32_t kBaseUnits = -1;
    static constexpr std::int32_t kEndOfUnits = -1;

    /// The bits of Settings::style.
    enum Style : std::uint32_t {
        /// The unit label shows the unit's abbreviation, not its name.
        kShortUnitLabel = 0x2,
        kNoArrowKeys = 0x4,
        /// CreateEdit drops ES_AUTOHSCROLL.
        kNoAutoScroll = 0x8,
        kNoUnitMenu = 0x10,
        /// The validator's argument is the unit parameter, unless kScaled is set.
        kValidateWithUnitParameter = 0x20,
        /// The text shows the value times the display factor, which is also the validator's argument.
        kScaled = 0x40,
        kFineSteps = 0x100,
        /// Wins over kFineSteps.
        kCoarseSteps = 0x200,
        /// A value that fails validation brings up a warning, except while stepping.
        kWarnOutOfRange = 0x800,
        /// SetValue stores any value, and GetValue answers it without reading the text.
        kNoValidation = 0x1000,
        kDefaultUnitItem = 0x2000,
        kNoContextMenu = 0x4000,
        kNoUnitInText = 0x8000,
        /// The properties dialog shows pixels with one decimal.
        kPixelTenths = 0x10000,
    };

    /// What the parent finds in the high word of a WM_COMMAND's wParam, above the control's id.
    enum Notification : std::int32_t {
        /// By Enter, by leaving a changed text, at the end of a spin or by OK in the properties dialog.
        kCommitted = 15,
        /// By a spin button or an arrow key, but not by dragging.
        kStepped = 16,
        kSpinEnded = 17,
        /// From the unit menu.
        kUnitChanged = 18,
        kTyping = 19,
        kFocusLeft = 20,
    };

    /// May change the value, which the control then takes. Answers nonzero to accept it.
    using Validator = std::function<std::int32_t(double* value, std::int32_t displayUnit, std::int32_t argument)>;

    /// The owner may change these at any time; the text follows at the next SetValue or SetUnit.
    struct Settings {
        /// Its text titles the properties dialog. This and the next two are destroyed with the control.
        std::unique_ptr<CWnd> captionLabel;
        /// Shows the name of the display unit.
        std::unique_ptr<CWnd> unitLabel;
        /// A unit control in the same dialog, kept in step with the display unit.
        std::unique_ptr<CWnd> unitControl;

        std::uint32_t style = 0;
        /// Of the edit in the properties dialog; 0 for the system's default.
        std::int32_t textLimit = 0;
        /// False while the field shows no determinate value. Stepping then changes nothing.
        bool hasValue = true;
        double minimum = 0;
        double maximum = 0;
        /// Passed to every conversion between units.
        double unitParameter = 0;
        double displayFactor = 1;
        /// The units of the menu, ended by kEndOfUnits, or null for none. The control does not copy them.
        const std::int32_t* unitList = nullptr;
        std::uint32_t decimals = 0;
        /// What the default-unit item of the menu chooses.
        std::int32_t defaultUnit = Unit::kInch;
        /// The first two arguments of UNITGetAutoIncrement.
        std::int32_t autoIncrementUnit = Unit::kInch;
        double autoIncrementParameter = 0;
        /// A step for each unit, counted in that unit. It takes effect when the unit is set.
        WUnitValuePair unitIncrements;
        /// Takes the place of the range check.
        Validator validator;
    };

    explicit WNumbox(Passkey) {}

    /// Null for any window that is not a numeric-entry control.
    static WNumbox* FromWindow(HWND window);
    /// The procedure of the window class.
    static LRESULT NumboxClassProc(HWND window, const MSG& msg);

    LRESULT WindowProc(const MSG& msg) override;
    void PostNcDestroy() override;
    /// Divides the client area between the edit child and the spin buttons.
    virtual void LayoutRects();
    /// Makes the edit child with that window style. 0 when it exists already or cannot be made.
    virtual std::int32_t CreateEdit(std::uint32_t style);

    /// Stores, validates and shows the value, in 31 characters at most. Answers 1.
    std::int32_t SetValue(double value);
    /// Reads the text, brings it into the range and stores it.
    double GetValue();
    /// In base units or in the display unit. A text that cannot be read gives the current value.
    double ParseText(const NvxStringT& text, bool inBase) const;
    double ParseEditText(bool inBase) const;
    void GetText(NvxStringT& text) const;
    /// 1 when the value is acceptable, 0 when it was changed or refused.
    std::int32_t Validate();

    /// 0, with nothing changed, for a code that is neither 1 to 39 nor a custom unit.
    std::int32_t SetUnit(std::int32_t unit);
    /// Takes any code; Unit::kNone shows a whole number. Answers 1.
    std::int32_t SetDisplayUnit(std::int32_t unit);
    std::int32_t GetDisplayUnit() const { return displayUnit_; }
    /// Whether the user last chose the default unit rather than a particular one; true at first.
    bool IsInDefaultUnitMode() const { return defaultUnitMode_; }
    /// The step, counted in `unit` or in kBaseUnits.
    double GetIncrement(std::int32_t unit) const;
    double GetAutoIncrement(std::int32_t unit) const;

    void NotifyParent(std::int32_t code) const;

    Settings settings;

private:
    enum class Part { None, Upper, Lower, Band };

    /// A held button, band or arrow key.
    struct Spin {
        bool pressing = false;
        bool keyStepping = false;
        bool dragging = false;
        /// The cursor has left the pressed button.
        bool outside = false;
        std::int32_t direction = 0;
        std::int32_t heldMilliseconds = 0;
        POINT dragAnchor;

        bool IsActive() const { return pressing || keyStepping; }
    };

    LRESULT OnMessage(const MSG& msg) override;
    LRESULT OnCommand(const MSG& msg);
    void OnHoverNotify(const NMHDR* header);
    void OnEditKillFocus();
    void OnHelp(WPARAM wParam, HELPINFO* info) const;
    void OnPaint() const;
    void SetHover(bool hover);
    void SelectText() const;
    bool HasStyle(Style style) const { return settings.style & style; }

    NvxStringT Format(double value) const;
    void ShowRangeWarning() const;

    void OnSpinButtonDown(POINT point);
    void OnSpinButtonUp();
    void OnSpinMouseMove(POINT point);
    void OnSpinTimer(WPARAM timer);
    void OnKeyDown(WPARAM key, std::uint16_t flags);
    void OnKeyUp(WPARAM key);
    bool OnSetCursor(HWND underCursor);
    bool IsSteppingKey(WPARAM key) const;
    void Step(std::int32_t pixels);
    void StopSpin();

    void OnUnitContextMenu(POINT point);
    void BuildUnitMenu(CMenu& popup);
    void OnUnitCommand(std::int32_t id);
    void ShowPropertiesDialog();

    /// The window's share of the object. Whatever calls out to the owner holds another until it returns.
    std::shared_ptr<WNumbox> autoDelete_;
    WNumboxEdit edit_{*this};
    double value_ = 0;
    /// 0 for the automatic one.
    double increment_ = 0;
    std::int32_t displayUnit_ = Unit::kInch;
    bool defaultUnitMode_ = true;
    bool warningShown_ = false;
    Spin spin_;
    CRect editRect_;
    CRect spinRect_;
    bool hover_ = false;
    Part pressedPart_ = Part::None;
    Part hotPart_ = Part::None;
    WindowPainter::WControlColorsMixin controlColors_;
    MixinList mixins_{controlColors_};
};
