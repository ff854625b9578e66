#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/Metrics.h>
#include <Nvx/String.h>
#include <NvxHost/drawing/DeviceContext.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Framework {

class IImage;

/// An image that is loaded when it is first drawn.
using IImageDelayedPtr = std::shared_ptr<IImage>;

namespace Theme {

struct ARGB {
    std::uint8_t alpha = 255;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// As 0xAARRGGBB.
    constexpr std::uint32_t Packed() const { return std::uint32_t{alpha} << 24U | red << 16U | green << 8U | blue; }
    /// The same with full alpha.
    constexpr std::uint32_t Opaque() const { return Packed() | 0xFF000000U; }
};

}  // namespace Theme
}  // namespace Framework

namespace WindowPainter {

/// The records of a scheme's colour table.
enum class SchemeColor {
    Highlight = 0,
    Border = 12,
    HighlightBorder = 15,
    Face = 18,
    Text = 25,
    Window = 26,
};

/// A button's pictures, by its state. Where there is none, the painter draws the button from the scheme's colours.
using ButtonImages = std::array<std::shared_ptr<Framework::IImage>, 32>;

/// The look of the application's windows.
class NVX_API IWindowSchemeManager {
public:
    Framework::Theme::ARGB GetColor(SchemeColor record) const;
    const ButtonImages& GetButtonImages() const { return buttonImages_; }
    const ButtonImages& GetSpinControlImages() const { return spinControlImages_; }

private:
    ButtonImages buttonImages_;
    ButtonImages spinControlImages_;
};

NVX_API const IWindowSchemeManager& Schemes();
NVX_API const IMetrics& MetricsPrimaryDisplay();

}  // namespace WindowPainter

/// Draws the parts of controls in the current scheme.
class NVX_API WWindowPainter {
public:
    struct Button {
        enum State : std::uint32_t {
            kChecked = 1,
            kHot = 2,
            kPressed = 4,
            kOutlined = 8,
            kDisabled = 16,
        };

        explicit Button(WindowPainter::ButtonImages stateImages) : images(std::move(stateImages)) {}

        NvxStringT name;
        Framework::IImageDelayedPtr icon;
        NvxStringT text;
        std::uint32_t borderWidth = 1;
        std::uint32_t alignment = 48;
        std::uint32_t style = 0;
        bool isDefault = false;
        std::uint64_t edges = 3;
        std::uint64_t state = 0;
        WindowPainter::ButtonImages images;
    };

    /// A framed field with two arrow buttons and a band to drag between them.
    struct SpinControl {
        struct Part {
            CRect rect;
            Button button;
        };

        Part frame;
        Part upper;
        Part lower;
        Part band;
        bool hasBand = true;
    };

    explicit WWindowPainter(const WindowPainter::IMetrics& metrics) : metrics_(metrics) {}
    /// The painter of the primary display.
    static const WWindowPainter& GetInstance();

    void FillSolidRect(const OQICDC& dc, const CRect& rect, Framework::Theme::ARGB color) const;
    /// The frame lies inside `rect`.
    void FrameRectangle(const OQICDC& dc, const CRect& rect, int width, Framework::Theme::ARGB color) const;
    void DrawButton(const OQICDC& dc, const CRect& rect, const Button& button) const;
    void DrawSpinControl(const OQICDC& dc, const SpinControl& spin) const;

private:
    WindowPainter::IMetrics metrics_;
};
