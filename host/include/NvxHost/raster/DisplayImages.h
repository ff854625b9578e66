#pragma once

#include <NvxHost/images/Image.h>
#include <NvxHost/raster/DisplayPort.h>
#include <NvxHost/raster/Rip.h>

#include <functional>
#include <memory>

namespace NvxGfxView {

/// Shows a finished raster image, which stays the caller's. A null one shows nothing.
class NVX_API SimpleRipDisplayImage {
public:
    SimpleRipDisplayImage(const _RIMAGE* image, ColorSystem::ColorContext context)
        : image_(image), display_{std::move(context)} {}

    void Draw(const OQICDC& dc, const CRect& rect) const;

private:
    const _RIMAGE* image_;
    _RDISPLAY display_;
};

/// A raster image as an image of the user interface. An empty one draws nothing.
class NVX_API SimpleFlexibleRipImage : public Framework::FlexibleImage {
public:
    explicit SimpleFlexibleRipImage(QlmRip::Image image = {}) : image_(std::move(image)) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    QlmRip::Image image_;
};

/// A raster image with a display port that draws on it. Copies share both until one of them is initialised again.
class NVX_API RipDisplayImage {
public:
    using PortSetUp = std::function<void(UDI_RIP_PORT_PARAM&)>;

    /// Starts a new image; the signs of the sizes are ignored, and `setUp` may be empty. A failure leaves neither an
    /// image nor a port.
    void Init(int width, int height, const CLR_COLORSPEC& background, const PortSetUp& setUp,
              const ColorSystem::ColorContext& context);

    _RIMAGE* GetImage() const { return image_.get(); }
    void* GetUDIPort() const { return port_.get(); }

    void Display(const OQICDC& dc, const CRect& rect) const;

private:
    std::shared_ptr<_RIMAGE> image_;
    std::shared_ptr<void> port_;
};

}  // namespace NvxGfxView

/// The sample that stands for nothing to show: a black X on white. `rect` is in pixels.
NVX_API void DrawXSample(const OQICDC& dc, const RECT& rect);
