/*
 * Keeps the stored value of a numeric-entry control and the text of its edit window in step. The
 * value, the limits and the increment are held in base units; displayUnit_ and the display factor
 * come in only when text is written or read. SetValue stores, validates and then writes the text,
 * while GetValue reads the text back and clamps it. A change of unit works out the increment first
 * and then goes through SetValue, so that the same value appears in the new unit.
 */
#include <NvxFOMUI/Numbox.h>

#include <NvxHost/messages/Messages.h>
#include <NvxHost/window/Dialog.h>

#include <limits>

#include "NumboxRules.h"
#include "ResourceText.h"

namespace {

constexpr std::wstring_view kRangeWarning = L"798cee89-ce1a-4e4c-867e-5fcb607600b1";
constexpr unsigned kAllUnitNames = 4095;
constexpr std::uint32_t kPixelDecimals = 2;

enum StepMode { kUsualStep = 0, kFineStep = 1, kCoarseStep = 2 };

// The factor wins where both styles are set. Validate cuts the result to a whole number, so a
// factor of 2.5 reaches the validator as 2.
double ValidatorArgument(const WNumbox::Settings& settings) {
    if (settings.style & WNumbox::kScaled) return settings.displayFactor;
    return settings.style & WNumbox::kValidateWithUnitParameter ? settings.unitParameter : 0;
}

}  // namespace

NvxStringT WNumbox::Format(double value) const {
    const std::uint32_t decimals = fomui::DecimalsFor(displayUnit_, settings.decimals, kPixelDecimals);
    // The lambda takes the decimals and the unit flag from its arguments, since FittedValueText
    // may call it again with fewer decimals or without the unit.
    return fomui::FittedValueText(decimals, !HasStyle(kNoUnitInText), [&](std::uint32_t fitting, bool withUnit) {
        return UNITConvToUnitAndStringEx(value, displayUnit_, settings.unitParameter, fitting, withUnit);
    });
}

std::int32_t WNumbox::SetValue(double value) {
    // The validator, a warning or the change of text can run code that lets go of the control;
    // this share keeps it alive until the method returns.
    const auto alive = shared_from_this();
    // Stored first, because Validate works on value_ and may correct it.
    value_ = value;
    if (!HasStyle(kNoValidation)) Validate();

    // A value of 0.5 with a factor of 100 is shown as 50; ParseText divides it again.
    const double shown = HasStyle(kScaled) ? value_ * settings.displayFactor : value_;
    const NvxStringT text = displayUnit_ == Unit::kNone ? fomui::WholeNumberText(shown) : Format(shown);
    // Setting the same text again would move the caret.
    if (GetWindowTextW(edit_.GetSafeHwnd()) != text) SetWindowTextW(edit_.GetSafeHwnd(), text);
    return 1;
}

// Clamps to the range without asking the validator and without a warning. With kNoValidation the
// text is not read at all, and the last stored value comes back.
double WNumbox::GetValue() {
    if (!HasStyle(kNoValidation)) value_ = fomui::ClampToRange(ParseEditText(true), settings);
    return value_;
}

double WNumbox::ParseText(const NvxStringT& text, bool inBase) const {
    double number = 0;
    if (!WUnit::GetDefaultWUnit().Parse(displayUnit_, NvxStringT(text).MakeLower(), &number, kAllUnitNames, 0)) {
        // Text that cannot be read counts as the stored value. That carries no display factor, so
        // the division below does not apply to it.
        return inBase ? value_ : UNITConvertBaseToUnit(displayUnit_, settings.unitParameter, value_);
    }
    if (inBase) number = UNITConvertUnitToBase(displayUnit_, settings.unitParameter, number);
    return number / fomui::TypedScale(settings);
}

double WNumbox::ParseEditText(bool inBase) const { return ParseText(GetWindowTextW(edit_.GetSafeHwnd()), inBase); }

void WNumbox::GetText(NvxStringT& text) const { text = GetWindowTextW(edit_.GetSafeHwnd()); }

std::int32_t WNumbox::Validate() {
    const auto alive = shared_from_this();
    double value = value_;
    bool accepted = false;
    if (settings.validator) {
        // A validator takes the place of the range check. It gets a copy that it may change, and 0
        // means refused.
        accepted = settings.validator(&value, displayUnit_, NvxMath::Truncate(ValidatorArgument(settings))) != 0;
    } else {
        value = fomui::ClampToRange(value_, settings);
        accepted = value == value_;
    }
    // With kNoValidation the answer is still given, but the value stays as it was.
    if (!HasStyle(kNoValidation)) value_ = value;

    // The flag keeps a validation that happens while the warning is up from opening another.
    // During a spin, reaching a limit is no cause for a warning.
    if (!accepted && !warningShown_ && HasStyle(kWarnOutOfRange) && !spin_.IsActive()) {
        warningShown_ = true;
        ShowRangeWarning();
        warningShown_ = false;
    }
    return accepted;
}

// Runs after Validate has stored its result, so the last value shown is the corrected one, unless
// kNoValidation is set.
void WNumbox::ShowRangeWarning() const {
    const NvxStringT unit = UNITGetUnitAsString(displayUnit_, Unit::kPlural);
    NvxComponent::MessageMgr::ShowWarning(fomui::FormatResource(kRangeWarning, Format(settings.minimum),
                                                                Format(settings.maximum), unit, Format(value_), unit));
}

// Gives 0 for an unknown unit and leaves the control unchanged.
std::int32_t WNumbox::SetUnit(std::int32_t unit) {
    const bool valid = (unit >= Unit::kInch && unit <= Unit::kLastStandard) || UNITIsValidCustomUnit(unit) == 1;
    return valid ? SetDisplayUnit(unit) : 0;
}

std::int32_t WNumbox::SetDisplayUnit(std::int32_t unit) {
    const auto alive = shared_from_this();
    // Never negative, even where the maximum is: the buttons would step the wrong way.
    const double step = UNITConvertUnitToBase(unit, settings.unitParameter, GetIncrement(unit));
    // A step of 25 against a maximum of 10 becomes 10. A maximum of 0 or less gives 0, for which
    // Step and GetIncrement use the automatic step.
    increment_ = std::max(0.0, std::min(step, settings.maximum));
    // Set only now, because GetIncrement above compares the new unit with the old one.
    displayUnit_ = unit;
    SetValue(value_);

    if (settings.unitLabel) {
        const int form = HasStyle(kShortUnitLabel) ? Unit::kAbbreviation : Unit::kPlural;
        SetWindowTextW(settings.unitLabel->GetSafeHwnd(), UNITGetUnitAsString(displayUnit_, form));
    }
    if (settings.unitControl) {
        UNITSetUnitControlValue(GetParent(GetSafeHwnd()), GetDlgCtrlID(settings.unitControl->GetSafeHwnd()),
                                kUnitControlUnit, displayUnit_);
    }
    return 1;
}

// The result is in `unit`. A step set for that unit comes first; the control's own increment
// serves for base units, degrees and the display unit, and other units get their automatic step.
double WNumbox::GetIncrement(std::int32_t unit) const {
    const double parameter = settings.unitParameter;
    const auto chosen = [&] {
        if (const std::optional<double> own = settings.unitIncrements.GetValue(unit)) return *own;
        if (unit == kBaseUnits) return increment_;
        if (unit == Unit::kDegree && std::abs(increment_) > std::numeric_limits<double>::epsilon()) return increment_;
        return unit != displayUnit_ ? GetAutoIncrement(unit) : UNITConvertBaseToUnit(unit, parameter, increment_);
    };
    // A step of 0 counts as none. The automatic step of the display unit is then converted to the
    // unit asked for.
    if (const double step = chosen(); step != 0) return step;

    const double automatic = GetAutoIncrement(displayUnit_);
    return unit == kBaseUnits ? UNITConvertUnitToBase(displayUnit_, parameter, automatic)
                              : UNITConvertUnitToUnit(unit, displayUnit_, parameter, automatic);
}

double WNumbox::GetAutoIncrement(std::int32_t unit) const {
    // Where both styles are set, coarse steps win.
    const StepMode mode = HasStyle(kCoarseSteps) ? kCoarseStep : HasStyle(kFineSteps) ? kFineStep : kUsualStep;
    return UNITGetAutoIncrement(settings.autoIncrementUnit, settings.autoIncrementParameter, unit, mode, 1);
}
