#pragma once

#include <NvxFOMUI/ArrowheadEditor.h>
#include <NvxHost/images/Image.h>
#include <NvxHost/math/Matrix.h>

#include "ArrowheadScaling.h"
#include "Preview.h"

namespace fomui {

/// While it lives, the editor's canvas, which must exist, converts between pixels and the arrowhead's units.
class ArrowheadMapping {
public:
    explicit ArrowheadMapping(const EditArrowheadDS& editor);

    const OQICDC& Dc() const { return dc_; }
    template <class Place = POINT>
    Place ToDevice(const Place& logical) const {
        return OqiLPtoDP(dc_, logical);
    }
    template <class Place = POINT>
    Place ToLogical(const Place& device) const {
        return OqiDPtoLP(dc_, device);
    }

private:
    OQICDC dc_;
    Nvx2D::SavedDC saved_;
};

// What the present drag does to a shape of those bounds. The canvas shows it, and the release carries it out.

MATRIX DraggedMove(const EditArrowheadDS& editor, const ArrowheadMapping& mapping, const RECT& bounds);
Scaling DraggedScaling(EditArrowheadDS& editor, const ArrowheadMapping& mapping, const RECT& bounds);

/// The arrowhead at the end of its line, with the guides and the outline of the present drag.
class EditArrowheadImage final : public Framework::FlexibleImage {
public:
    explicit EditArrowheadImage(EditArrowheadDS& editor) : editor_(editor) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    EditArrowheadDS& editor_;
};

using EditArrowheadImageList = CanvasImageList<EditArrowheadImage, EditArrowheadDS>;

}  // namespace fomui
