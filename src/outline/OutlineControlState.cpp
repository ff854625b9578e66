/*
 * Answers which outline controls are enabled, what they show and whether their value is ambiguous.
 * The answers come from an outline and the flags that tell which of its fields are known; a field
 * without its flag counts as ambiguous. Most enabling rules rest on one finding made at
 * construction, that the outline is not known to be absent, while the other answers read the
 * outline and flags afresh. Both are held by pointer and must outlive the helper.
 */
#include <NvxFOMUI/OutlineControlState.h>

using Helper = WFOMUIControlStateHelper;

// An outline of unknown kind counts as present. IsKnownToBe reads the outline and flags pointers,
// so the class must declare those two members before hasOutline_.
Helper::WFOMUIControlStateHelper(const HBX_OUTLINE& outline, WOutlineFlags& flags, int disable)
    : outline_(&outline), flags_(&flags), disable_(disable), hasOutline_(!IsKnownToBe(HBX_OUTLINE::kNone)) {}

// One matching bit is enough. With the kind unknown the answer is false for any kind asked about,
// so false does not prove the opposite.
bool Helper::IsKnownToBe(std::uint16_t kinds) const {
    return flags_->Has(OutlineField::Kind) && (outline_->kind & kinds);
}

EOUTPattern Helper::GetPatternStyle() const { return OUTGetPatternType(*flags_, outline_); }
int Helper::OneObjectAtLeastHasAnOutline() const { return !disable_ && hasOutline_; }
int Helper::IsSolidOutline() const { return IsKnownToBe(HBX_OUTLINE::kSolid | HBX_OUTLINE::kOtherSolid); }
int Helper::IsDotDashOutline() const { return IsKnownToBe(HBX_OUTLINE::kDotDash); }

int Helper::ShouldArrowsControlsBeEnabled() const { return OneObjectAtLeastHasAnOutline(); }
int Helper::ShouldLineStyleRadioControlBeEnabled() const { return OneObjectAtLeastHasAnOutline(); }
int Helper::ShouldOutlineCheckBoxesBeEnabled() const { return OneObjectAtLeastHasAnOutline(); }
// Rests on the outline alone: `disable_` does not turn the colour controls off.
int Helper::ShouldColorControlsBeEnabled() const { return hasOutline_; }
// Asks for no outline, because setting a width through OUTSetWidth is a way to bring one back.
int Helper::ShouldWidthControlsBeEnabled() const { return !disable_ && !OUTIsPatternTypeAmbiguous(*flags_); }

int Helper::ShouldPatternComboControlsBeEnabled() const {
    return OneObjectAtLeastHasAnOutline() && !OUTIsPatternTypeAmbiguous(*flags_);
}

int Helper::ShouldEditStyleBeEnabled() const {
    // A known absent outline also has the Standard pattern type, so the first test is what keeps
    // the button off there.
    return OneObjectAtLeastHasAnOutline() && GetPatternStyle() == EOUTPattern::Standard;
}

int Helper::ShouldPatternLengthControlsBeEnabled() const {
    return OneObjectAtLeastHasAnOutline() && IsDotDashOutline();
}

int Helper::ShouldPatternWidthControlsBeEnabled() const {
    return OUTHasWideline(outline_) && ShouldPatternComboControlsBeEnabled();
}

// Answers 0, 1 or 2 for a three-state check box. The comparison with 0 turns a set bit of any
// value into 1.
int Helper::GetCheckState(std::uint32_t field, std::uint16_t kindBit) const {
    constexpr int kIndeterminate = 2;
    return flags_->Has(field) ? (outline_->kind & kindBit) != 0 : kIndeterminate;
}

int Helper::GetBehindFillControlCheckState() const {
    return GetCheckState(OutlineField::BehindFill, HBX_OUTLINE::kBehindFill);
}

int Helper::GetScalePenControlCheckState() const {
    return GetCheckState(OutlineField::ScaleWithObject, HBX_OUTLINE::kScaleWithObject);
}

// With an Unknown pattern type this and the next answer are both 0, so neither radio button is
// marked.
int Helper::GetStandardRadioButtonCheckState() const { return GetPatternStyle() == EOUTPattern::Standard; }
int Helper::GetEnhanceRadioButtonCheckState() const { return GetPatternStyle() == EOUTPattern::Enhanced; }

// The inner lines are asked first, so their width is shown whenever there is a wide line.
// Otherwise an absent outline gives -1.
int Helper::GetWidthComboValue() const {
    if (OUTHasWideline(outline_)) return OUTGetInnerLinesWidth(*outline_);
    return outline_->kind & HBX_OUTLINE::kNone ? -1 : static_cast<int>(outline_->width);
}

// Chooses between the two widths as GetWidthComboValue does, so that a value goes back to where it
// was read. It changes the outline passed in, not the helper's own.
void Helper::SetOutlineWidthFromComboValue(int value, HBX_OUTLINE& outline, WOutlineFlags& flags) {
    if (OUTHasWideline(&outline)) {
        OUTSetInnerLinesWidth(value, outline, flags);
    } else {
        OUTSetWidth(value, outline, flags);
    }
}

int Helper::IsLeftArrowAmbiguous() const { return !flags_->Has(OutlineField::LeftArrow); }
int Helper::IsRigthArrowAmbiguous() const { return !flags_->Has(OutlineField::RightArrow); }
int Helper::IsPatternComboAmbiguous() const { return OUTIsPatternAmbiguous(*flags_); }
int Helper::IsColorComboAmbiguous() const { return !flags_->Has(OutlineField::Color); }
int Helper::IsPatternLengthAmbiguous() const { return !flags_->Has(OutlineField::PatternLength); }
int Helper::IsPatternWidthAmbiguous() const { return !flags_->Has(OutlineField::Width); }

int Helper::IsWidthAmbiguous() const {
    // The field tested must be the one whose width GetWidthComboValue shows.
    return OUTIsPatternTypeAmbiguous(*flags_) ||
           !flags_->Has(OUTHasWideline(outline_) ? OutlineField::InnerLinesWidth : OutlineField::Width);
}

int Helper::IsLineStyleRadioControlAmbiguous() const {
    return OneObjectAtLeastHasAnOutline() && OUTIsPatternTypeAmbiguous(*flags_);
}
