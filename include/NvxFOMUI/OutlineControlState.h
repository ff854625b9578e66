#pragma once

#include <NvxFOMUI/Functions.h>
#include <NvxHost/model/Outline.h>

/// Says how the outline controls show a selection, given its outline and the fields of it that are known. It reads
/// both whenever it is asked, so they must outlive it. The answers are 0 or 1 unless stated.
class NVX_API WFOMUIControlStateHelper {
public:
    /// A `disable` other than 0 disables all controls but those of the colour.
    WFOMUIControlStateHelper(const HBX_OUTLINE& outline, WOutlineFlags& flags, int disable);

    int ShouldArrowsControlsBeEnabled() const;
    int ShouldLineStyleRadioControlBeEnabled() const;
    int ShouldOutlineCheckBoxesBeEnabled() const;
    int ShouldColorControlsBeEnabled() const;
    int ShouldWidthControlsBeEnabled() const;
    int ShouldPatternComboControlsBeEnabled() const;
    int ShouldEditStyleBeEnabled() const;
    int ShouldPatternLengthControlsBeEnabled() const;
    int ShouldPatternWidthControlsBeEnabled() const;

    /// These two answer 2 for a mixed selection.
    int GetBehindFillControlCheckState() const;
    int GetScalePenControlCheckState() const;
    int GetStandardRadioButtonCheckState() const;
    int GetEnhanceRadioButtonCheckState() const;

    /// In base units: the width, or that of the inner lines of an enhanced outline; -1 when there is none.
    int GetWidthComboValue() const;
    /// Sets the width that GetWidthComboValue reads; 0 and -1 remove the outline.
    static void SetOutlineWidthFromComboValue(int value, HBX_OUTLINE& outline, WOutlineFlags& flags);

    int IsLeftArrowAmbiguous() const;
    int IsRigthArrowAmbiguous() const;
    int IsPatternComboAmbiguous() const;
    int IsColorComboAmbiguous() const;
    int IsPatternLengthAmbiguous() const;
    int IsPatternWidthAmbiguous() const;
    int IsWidthAmbiguous() const;
    int IsLineStyleRadioControlAmbiguous() const;

private:
    EOUTPattern GetPatternStyle() const;
    int OneObjectAtLeastHasAnOutline() const;
    int IsSolidOutline() const;
    int IsDotDashOutline() const;
    bool IsKnownToBe(std::uint16_t kinds) const;
    int GetCheckState(std::uint32_t field, std::uint16_t kindBit) const;

    const HBX_OUTLINE* outline_;
    WOutlineFlags* flags_;
    int disable_;
    int hasOutline_;
};
