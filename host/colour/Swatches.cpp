#include <NvxHost/colour/Swatches.h>

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkCanvas.h>

namespace NvxCui {
namespace {

class Swatch final : public Framework::FlexibleImage {
public:
    explicit Swatch(CLR_COLORSPEC color) : color_(std::move(color)) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override {
        if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
        const SkRect rect = SkiaUtility::CRectToSkRect(params.rect);
        const auto border = WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::Border);
        SkCanvas& canvas = *dc->getSkCanvas();

        canvas.drawRect(rect, SkPaint(SkColor4f::FromColor(color_.IsInvalid() ? SK_ColorWHITE : color_.ToARGB())));
        if (color_.IsInvalid()) {
            canvas.drawLine(rect.left(), rect.bottom(), rect.right(), rect.top(),
                            SkPaint(SkColor4f::FromColor(border.Opaque())));
        }
        WWindowPainter::GetInstance().FrameRectangle(dc, params.rect, MetricsOf(dc, params).ScaleX(1), border);
    }

private:
    CLR_COLORSPEC color_;
};

}  // namespace

Framework::ImageRef<> SwatchPainter::CreateNewSwatch(const CLR_COLORSPEC& color) {
    return Framework::MakeImage<Swatch>(color);
}

WXmlNode SwatchImageList::GenerateUniqueItem(const WXmlDoc& layout) {
    XmlItem item = XmlContainer(layout.GetRoot().DeepCopy()).CreateItem();
    item.icon(NvxUtils::Guid::Generate().ToString());
    return item;
}

}  // namespace NvxCui
