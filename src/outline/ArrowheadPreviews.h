#pragma once

#include <NvxHost/images/Image.h>
#include <NvxHost/model/Arrowheads.h>

namespace fomui {

/// An arrowhead with the attributes that a dialog had when its preview was asked for.
struct ArrowheadSnapshot {
    void PaintFramed(const OQICDC& dc, const CRect& rect) const;

    HMEM arrowhead;
    HBX_ARROWATTRIB attributes;
    ArrowSide side;
};

/// The preview of the attributes dialog: a square at one side of its place.
class ArrowheadPreview final : public Framework::FlexibleImage {
public:
    explicit ArrowheadPreview(const ArrowheadSnapshot& snapshot) : snapshot_(snapshot) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    ArrowheadSnapshot snapshot_;
};

/// The preview of the create-arrowhead dialog, which fills its place.
class PreviewNewArrowhead final : public Framework::FlexibleImage {
public:
    PreviewNewArrowhead(HMEM arrowhead, const HBX_ARROWATTRIB& size) : snapshot_{arrowhead, size, ArrowSide::Right} {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    ArrowheadSnapshot snapshot_;
};

}  // namespace fomui
