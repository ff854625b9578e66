#pragma once

#include <NvxHost/images/Image.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/raster/Rip.h>

#include "StopSelection.h"

namespace fomui {

/// The fountain as the display shows it: as a transparency, or in the colours of `context`.
HBX_FOUNTAINFILL ForDisplay(const HBX_FOUNTAINFILL& fountain, bool asTransparency,
                            const ColorSystem::ColorContext& context);

/// A new image of the fountain: with its opacity over the checkerboard, or without. Empty when that fails.
QlmRip::Image RenderFountain(const _RS* state, const HBX_FOUNTAINFILL& fountain, CSize size, bool withOpacity);

/// A pentagon that points up at its stop, and shows its colour.
class StopMarker final : public Framework::FlexibleImage {
public:
    static constexpr Effect kSelected = 2;

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

    /// 0xAARRGGBB.
    std::uint32_t color = 0;
};

/// A pentagon that points down at a midpoint.
class MiddlePointMarker final : public Framework::FlexibleImage {
public:
    static constexpr Effect kSelected = 32;

    void Draw(const OQICDC& dc, const DrawParams& params) const override;
};

/// The gradient strip with its markers. It reads the state of `owner` at every draw, and nothing once that has gone.
class GradientEditorPreview final : public Framework::FlexibleImage {
public:
    GradientEditorPreview(std::weak_ptr<const void> owner, const Styles::Style& style, const StopSelection& selection,
                          const bool& isTransparency)
        : owner_(std::move(owner)), style_(style), selection_(selection), isTransparency_(isTransparency) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    void DrawMarkers(const OQICDC& dc, DrawParams params, const Stops& stops) const;

    std::weak_ptr<const void> owner_;
    const Styles::Style& style_;
    const StopSelection& selection_;
    const bool& isTransparency_;
    Framework::ImageRef<StopMarker> stopMarker_ = Framework::MakeImage<StopMarker>();
    Framework::ImageRef<MiddlePointMarker> midpointMarker_ = Framework::MakeImage<MiddlePointMarker>();
};

}  // namespace fomui
