#pragma once

#include <NvxHost/images/Image.h>

#include "PatternGrid.h"

class SkCanvas;
struct SkRect;

namespace fomui {

/// The canvas of the pattern editor, and the pen that paints on it. White cells are left undrawn.
class PatternFillImage final : public Framework::FlexibleImage {
public:
    void Draw(const OQICDC& dc, const DrawParams& params) const override;

    PatternGrid grid;
    int penSize = 1;
    PatternGrid::Ink ink = PatternGrid::Ink::Black;

private:
    void PaintGrid(SkCanvas& canvas, const SkRect& rect) const;
};

}  // namespace fomui
