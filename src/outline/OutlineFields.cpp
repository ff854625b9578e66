/*
 * Reads and changes the widths and pattern type of an outline, and marks changed fields in the
 * flags. The two width setters call each other to keep the inner lines no wider than the outline,
 * and each stores its own width before it compares, which ends the exchange after one step.
 */
#include <NvxFOMUI/Functions.h>

#include <NvxHost/model/Outline.h>

namespace {

constexpr int kNoWidth = -1;

bool RemovesOutline(int width) { return width == 0 || width == kNoWidth; }

// Null both without a wide line and with one of another type.
HBX_KTR9_WIDELINE* InnerLinesOf(const HBX_OUTLINE& outline) {
    return dynamic_cast<HBX_KTR9_WIDELINE*>(outline.wideLine.get());
}

}  // namespace

// A wide line on an absent outline does not count as Enhanced.
EOUTPattern OUTGetPatternType(const WOutlineFlags& flags, const HBX_OUTLINE* outline) {
    if (!outline || OUTIsPatternTypeAmbiguous(flags)) return EOUTPattern::Unknown;
    return !(outline->kind & HBX_OUTLINE::kNone) && OUTHasWideline(outline) ? EOUTPattern::Enhanced
                                                                            : EOUTPattern::Standard;
}

// Knowing either field is enough to tell the type.
int OUTIsPatternTypeAmbiguous(const WOutlineFlags& flags) {
    return !flags.Has(OutlineField::Kind) && !flags.Has(OutlineField::PatternType);
}

// Answers no while the type itself is ambiguous, so callers need to ask about that separately.
int OUTIsPatternAmbiguous(const WOutlineFlags& flags) {
    return !OUTIsPatternTypeAmbiguous(flags) && !flags.Has(OutlineField::Pattern | OutlineField::PatternType);
}

void OUTSetWidth(int width, HBX_OUTLINE& outline, WOutlineFlags& flags) {
    outline.width = RemovesOutline(width) ? 0 : static_cast<std::uint32_t>(width);
    if (RemovesOutline(width)) {
        outline.kind = HBX_OUTLINE::kNone;
        flags.mask |= OutlineField::Kind;
    } else if (outline.kind & HBX_OUTLINE::kNone) {
        // Only the kNone bit gives way to kSolid; other bits, such as the one for drawing behind
        // the fill, survive.
        outline.kind = (outline.kind & ~HBX_OUTLINE::kNone) | HBX_OUTLINE::kSolid;
        flags.mask |= OutlineField::Kind;
    } else if (const auto* lines = InnerLinesOf(outline); lines && outline.width < lines->innerLinesWidth) {
        OUTSetInnerLinesWidth(width, outline, flags);
    }
    flags.mask |= OutlineField::Width;
    flags.ok();
}

void OUTSetInnerLinesWidth(int width, HBX_OUTLINE& outline, WOutlineFlags& flags) {
    if (RemovesOutline(width)) return OUTSetWidth(width, outline, flags);
    if (HBX_KTR9_WIDELINE* lines = InnerLinesOf(outline)) {
        lines->innerLinesWidth = static_cast<std::uint32_t>(width);
        // Inner lines of 12 in an outline of 10 widen it to 12. The new width must already be
        // stored in the lines, or OUTSetWidth would compare with the old one.
        if (lines->innerLinesWidth > outline.width) OUTSetWidth(width, outline, flags);
        flags.mask |= OutlineField::InnerLinesWidth;
    }
    flags.ok();
}

int OUTGetInnerLinesWidth(const HBX_OUTLINE& outline) {
    const HBX_KTR9_WIDELINE* lines = InnerLinesOf(outline);
    return lines ? static_cast<int>(lines->innerLinesWidth) : kNoWidth;
}
