/*
 * Renders fills and transparencies into an off-screen image and shows that image on a device
 * context. Draw leads to Render, which asks DetermineMappingRect for the part of the plane to
 * show, sets up the image and its port, and calls DisplayIntoPort; derived classes vary those two
 * steps. The style-based previews hold a style instead of a fill and go through DrawFromStyle,
 * which builds the fill just for rendering. A fill that is missing or fails to draw is replaced by
 * a crossed box. The image, the mapping rectangle and cached_ are shared between these steps and
 * change inside const methods.
 */
#include <NvxFOMUI/FillPreviews.h>

#include <NvxHost/memory/MovableMemory.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/model/Hatches.h>

#include "previews/MappingRects.h"

using ColorSystem::ColorContext;
using NvxFOM::FOMStyleSheet;
using Styles::Style;

namespace FillPreviews {
namespace {

// Held in 64 bits so that the product in HatchFillPreviewImage::DetermineMappingRect is formed in
// 64 bits before it is saturated.
constexpr std::int64_t kBasePerThousandthInch = Unit::kBasePerInch / 1000;

CLR_COLORSPEC Black() { return CLR_COLORSPEC::MakeRGB(0, 0, 0); }
CLR_COLORSPEC White() { return CLR_COLORSPEC::MakeRGB(255, 255, 255); }

// Without a style sheet, the active colour context is used.
const ColorContext& ContextOf(const FOMStyleSheet* sheet) {
    return sheet ? sheet->GetColorContext() : ColorContext::GetActiveColorContext();
}

const HBX_TILING* TilingOf(const std::shared_ptr<WFillHandle>& fill) { return fill ? fill->GetHBXTiling() : nullptr; }

// A style that holds a value of the wrong type describes no fill; a paint handler is no place for the exception.
std::shared_ptr<WFillHandle> BuildFill(const Style& style, FOMStyleSheet* sheet) {
    try {
        return NvxFOM::BuildFillFromStyle(style, sheet);
    } catch (const std::bad_cast&) {
        return nullptr;
    }
}

// Shrinks the fill so that more tiles fit across: a count of 4 gives a scale of 0.25, combined
// with the fill's own transform. A count of 0 is treated as 1, which avoids dividing by zero.
MATRIX TilesAcross(std::size_t count, const WFillHandle& fill) {
    const double scale = 1 / static_cast<double>(std::max<std::size_t>(count, 1));
    return NvxMath::ConstructMatrix({scale, 0}, {0, scale}, {0, 0}) * fill.GetFillTransform();
}

bool FillRect(void* port, const RECT& rect, const HBX_FILL& fill, const MATRIX& transform = {},
              const HBX_LENS* lens = nullptr) {
    DISPATTRIB attributes{.fillTransform = transform};
    attributes.SetSimpleFill(&fill);
    attributes.SetSimpleLens(lens);
    // UDIPolyCurve reports success as 0, which is turned into true here.
    return UDIPolyCurve(port, attributes, QlmCrv::PolycurveT<POINT>::CreateRectangle(rect), rect) == 0;
}

// Paints black through the lens, so the checkerboard shows where the lens lets it through. The
// checkerboard has to be in the image before the rectangle is drawn over it.
bool FillRectThroughLens(void* port, _RIMAGE* image, const RECT& rect, const HBX_LENS& lens,
                         const MATRIX& transform = {}) {
    if (image) RIPFillWithTransparencyCheckerboard(*image);
    return FillRect(port, rect, {.type = HbxFillType::Uniform, .color = Black()}, transform, &lens);
}

// A fountain fill passes on its kind, with kinds outside Linear to Square treated as Linear. A
// tiled fill passes on its type number, and anything else counts as flat.
std::uint16_t LensSubTypeOf(const HBX_FILL& fill) {
    if (fill.type != HbxFillType::Fountain) {
        return IsTiled(fill.type) ? static_cast<std::uint16_t>(fill.type) : HBX_LENS::kFlat;
    }
    const ClrFountainFillType kind = fill.fountain.GetType();
    const bool known = kind >= ClrFountainFillType::Linear && kind <= ClrFountainFillType::Square;
    return static_cast<std::uint16_t>(known ? kind : ClrFountainFillType::Linear);
}

}  // namespace

BaseFillPreviewImage::BaseFillPreviewImage(std::shared_ptr<WFillHandle> fill, ColorContext context)
    : fill_(std::move(fill)), context_(std::move(context)) {}

BaseFillPreviewImage::~BaseFillPreviewImage() = default;

void BaseFillPreviewImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) Draw(dc, params.rect);
}

void BaseFillPreviewImage::Draw(const OQICDC& dc, const CRect& rect) const {
    Render(rect);
    displayImage_.Display(dc, rect);
}

// The fill is needed only while Render runs, so it is built just before and released straight
// after. A style that yields no fill leaves cached_ false, and the next draw builds it again.
void BaseFillPreviewImage::DrawFromStyle(const OQICDC& dc, const CRect& rect, const Style& style,
                                         FOMStyleSheet* sheet) const {
    if (!cached_) {
        fill_ = BuildFill(style, sheet);
        Render(rect);
        fill_.reset();
    }
    displayImage_.Display(dc, rect);
}

void BaseFillPreviewImage::DetermineMappingRect(tagRECT) const { mappingRect_ = fomui::TileMapping(TilingOf(fill_)); }

void BaseFillPreviewImage::Render(CRect rect) const {
    const _RIMAGE* kept = displayImage_.GetImage();
    // The kept picture is reused only if the last rendering succeeded and its size in pixels still
    // matches.
    cached_ = cached_ && kept && RIPGetWidth(*kept) == rect.Width() && RIPGetHeight(*kept) == rect.Height();
    if (cached_) return;

    // Has to come before Init, because setUp copies mappingRect_ into the port. It also runs
    // before fill_ is tested, so every override must cope with a null fill.
    DetermineMappingRect(rect);
    const auto setUp = [this](UDI_RIP_PORT_PARAM& port) {
        port.mappingRect = mappingRect_;
        port.vectorFillCallback = VectorFillCallback;
        port.antiAlias = 1;
    };
    displayImage_.Init(rect.Width(), rect.Height(), White(), setUp, context_);
    // DisplayIntoPort is reached only with a fill present, which is why its overrides dereference
    // fill_ unchecked. A failure leaves cached_ false, so the next rendering tries again.
    cached_ = fill_ && DisplayIntoPort(displayImage_.GetUDIPort());
    if (!cached_) RenderXSample(displayImage_.GetImage());
}

// Draws a black cross on white, first clearing whatever a failed rendering left in the image.
void BaseFillPreviewImage::RenderXSample(_RIMAGE* image) const {
    if (!image) return;
    RIPClearImage(*image, White());
    const QlmRip::State state = RIPCreateRS(context_);
    if (!state) return;

    state->color = Black();
    const int width = RIPGetWidth(*image);
    const int height = RIPGetHeight(*image);
    RIPLine(*state, *image, {0, 0}, {width, height});
    RIPLine(*state, *image, {0, height}, {width, 0});
}

// Plays full-colour pictures itself and passes other vector fills to FMGRDrawVectorCallback. A
// request without a fill, or a full-colour fill whose picture id is 0, draws nothing and still
// returns 1.
int BaseFillPreviewImage::VectorFillCallback(void* port, HMEM block, void*) {
    {
        // The inner scope ends the lock before the same block is handed on below.
        const NvxUtl::LockedBlock<UDI_VECTOR_FILL_BLOCK> request(block);
        if (!request || !request->fill) return 1;
        if (request->fill->GetFillType() == HbxFillType::FullColor) {
            const unsigned picture = request->fill->GetHBXFill().vector.tmpImageId;
            if (picture != 0) FILLPlayBUDITempFileToPort(picture, port, request->rect);
            return 1;
        }
    }
    return FMGRDrawVectorCallback(port, block);
}

FillPreviewCommon::FillPreviewCommon(std::shared_ptr<WFillHandle> fill, ColorContext context)
    : BaseFillPreviewImage(std::move(fill), std::move(context)) {}

bool FillPreviewCommon::DisplayIntoPort(void* port) const { return FillRect(port, mappingRect_, fill_->GetHBXFill()); }

// The fill starts out null and exists only during a draw; the colour context is fixed here, at
// construction.
FillPreviewFromStyle::FillPreviewFromStyle(Style style, FOMStyleSheet* sheet)
    : FillPreviewCommon(nullptr, ContextOf(sheet)), style_(std::move(style)), sheet_(sheet) {}

void FillPreviewFromStyle::Draw(const OQICDC& dc, const CRect& rect) const { DrawFromStyle(dc, rect, style_, sheet_); }

FillPreviewFromStyleTransformed::FillPreviewFromStyleTransformed(Style style, FOMStyleSheet* sheet,
                                                                 std::size_t tilesAcross)
    : FillPreviewFromStyle(std::move(style), sheet), tilesAcross_(tilesAcross) {}

bool FillPreviewFromStyleTransformed::DisplayIntoPort(void* port) const {
    return FillRect(port, mappingRect_, fill_->GetHBXFill(), TilesAcross(tilesAcross_, *fill_));
}

void FillPreviewFromStyleTransformed::DetermineMappingRect(tagRECT) const {
    // A square mapping, unlike the base class, so a tile that is not square keeps its proportions
    // in a square picture.
    mappingRect_ = fomui::SquareTileMapping(TilingOf(fill_));
}

PostScriptFillPreviewImage::PostScriptFillPreviewImage(std::shared_ptr<WFillHandle> fill, double size,
                                                       ColorContext context)
    : FillPreviewCommon(std::move(fill), std::move(context)), size_(size) {}

void PostScriptFillPreviewImage::DetermineMappingRect(tagRECT target) const {
    // The size is given in inches and becomes the side of a square in base units, which is then
    // cut to the shape of the target.
    mappingRect_ = fomui::MappingShapedLike(NvxMath::Round(UNITConvertUnitToBase(Unit::kInch, 0, size_)), target);
}

FillTransparencyPreviewCommon::FillTransparencyPreviewCommon(std::shared_ptr<WFillHandle> fill, double start,
                                                             double end, ColorContext context)
    : BaseFillPreviewImage(std::move(fill), std::move(context)), start_(start), end_(end) {}

bool FillTransparencyPreviewCommon::DisplayIntoPort(void* port) const {
    return FillRectThroughLens(port, displayImage_.GetImage(), mappingRect_, BuildTransparencyLens());
}

// The lens points at the fill held by fill_, so it must be used while that fill is still there.
HBX_LENS FillTransparencyPreviewCommon::BuildTransparencyLens() const {
    const HBX_FILL& fill = fill_->GetHBXFill();
    const bool fountain = fill.type == HbxFillType::Fountain;
    return {.kind = HBX_LENS::kTransparency,
            .start = fountain ? 0 : start_ * 100,
            .end = fountain ? 100 : end_ * 100,
            .fill = &fill,
            .subType = LensSubTypeOf(fill)};
}

FillTransparencyPreviewFromStyle::FillTransparencyPreviewFromStyle(Style style, FOMStyleSheet* sheet, double start,
                                                                   double end)
    : FillTransparencyPreviewCommon(nullptr, start, end, ContextOf(sheet)), style_(std::move(style)), sheet_(sheet) {}

void FillTransparencyPreviewFromStyle::Draw(const OQICDC& dc, const CRect& rect) const {
    DrawFromStyle(dc, rect, style_, sheet_);
}

FillTransparencyPreviewFromStyleTransformed::FillTransparencyPreviewFromStyleTransformed(Style style,
                                                                                         FOMStyleSheet* sheet,
                                                                                         double start, double end,
                                                                                         std::size_t tilesAcross)
    : FillTransparencyPreviewFromStyle(std::move(style), sheet, start, end), tilesAcross_(tilesAcross) {}

bool FillTransparencyPreviewFromStyleTransformed::DisplayIntoPort(void* port) const {
    return FillRectThroughLens(port, displayImage_.GetImage(), mappingRect_, BuildTransparencyLens(),
                               TilesAcross(tilesAcross_, *fill_));
}

void FillTransparencyPreviewFromStyleTransformed::DetermineMappingRect(tagRECT) const {
    mappingRect_ = fomui::SquareTileMapping(TilingOf(fill_));
}

HatchFillPreviewImage::HatchFillPreviewImage(std::shared_ptr<WFillHandle> fill, ColorContext context)
    : FillPreviewCommon(std::move(fill), std::move(context)) {}

bool HatchFillPreviewImage::DisplayIntoPort(void* port) const {
    // A copy, so that clearing the hatch modifiers for the preview leaves the shared fill as it
    // was.
    HBX_FILL plain = fill_->GetHBXFill();
    FillClearHatchModifiers(&plain.hatch);
    return FillRect(port, mappingRect_, plain);
}

void HatchFillPreviewImage::DetermineMappingRect(tagRECT target) const {
    // Render calls this even when there is no fill, and the hatch measurement below needs one.
    if (!fill_) return FillPreviewCommon::DetermineMappingRect(target);
    const int thousandths = HatchPaintingHeuristics::FILLGetHatchUnitsPerInch(fill_->GetHBXFill());
    // The measure counts thousandths of an inch, so 500 gives a square half an inch wide.
    // Saturation keeps a very large measure within the range of the side.
    const std::int32_t side = NvxMath::Saturate(thousandths * kBasePerThousandthInch);
    mappingRect_ = fomui::CentredRect(side, side);
}

}  // namespace FillPreviews
