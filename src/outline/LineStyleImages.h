#pragma once

#include <NvxFOMUI/LineStyleEditor.h>

#include "Preview.h"

namespace fomui {

/// A strip along which the pattern repeats.
class StylePreviewImage final : public Framework::FlexibleImage {
public:
    explicit StylePreviewImage(const EditLineStyleDS& editor) : editor_(editor) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    const EditLineStyleDS& editor_;
};

/// The row of cells with its ruler and dragger. Drawing it also applies the present drag to the pattern.
class EditLineStyleImage final : public Framework::FlexibleImage {
public:
    explicit EditLineStyleImage(EditLineStyleDS& editor) : editor_(editor) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    void FollowDrag(int pitch) const;

    EditLineStyleDS& editor_;
};

using EditLineStyleImageList = CanvasImageList<EditLineStyleImage, EditLineStyleDS>;

}  // namespace fomui
