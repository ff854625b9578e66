#pragma once

#include <NvxHost/images/Image.h>
#include <NvxHost/model/FillHandle.h>
#include <NvxHost/model/StyleSheet.h>
#include <NvxHost/raster/DisplayImages.h>
#include <NvxHost/styles/Style.h>

#include <cstddef>
#include <memory>

/// Small pictures of fills and transparencies. Making one renders nothing, and drawing one into an empty rectangle
/// draws nothing. They are drawn on the user-interface thread.
namespace FillPreviews {

/// A preview that the graphics engine renders. It keeps its rendering, and copies it for as long as the size stays
/// the same. A fill that cannot be rendered, or a null one, shows as a black X on white and is tried again at the
/// next draw.
class NVX_API BaseFillPreviewImage : public Framework::FlexibleImage {
public:
    BaseFillPreviewImage(std::shared_ptr<WFillHandle> fill, ColorSystem::ColorContext context);
    BaseFillPreviewImage(const BaseFillPreviewImage&) = default;
    BaseFillPreviewImage(BaseFillPreviewImage&&) = default;
    BaseFillPreviewImage& operator=(const BaseFillPreviewImage&) = default;
    BaseFillPreviewImage& operator=(BaseFillPreviewImage&&) = default;
    ~BaseFillPreviewImage() override;

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

protected:
    virtual void Draw(const OQICDC& dc, const CRect& rect) const;
    /// Draws the mapping rectangle of the fill into a display port, and answers whether that worked. It is only
    /// called while there is a fill.
    virtual bool DisplayIntoPort(void* port) const = 0;
    /// Chooses the mapping rectangle: one tile of a tiled fill, else 60 mm square.
    virtual void DetermineMappingRect(tagRECT target) const;

    /// Renders at the size of `rect`, unless the kept rendering has that size.
    void Render(CRect rect) const;
    /// Draws the kept rendering, whatever its size. While there is none, builds the fill of `style` for the time of
    /// a rendering.
    void DrawFromStyle(const OQICDC& dc, const CRect& rect, const Styles::Style& style,
                       NvxFOM::FOMStyleSheet* sheet) const;

    mutable NvxGfxView::RipDisplayImage displayImage_;
    /// The part of the fill's plane that is shown, in base units with y upwards.
    mutable tagRECT mappingRect_;
    /// Whether the display image holds a finished rendering.
    mutable bool cached_ = false;
    mutable std::shared_ptr<WFillHandle> fill_;
    ColorSystem::ColorContext context_;

private:
    void RenderXSample(_RIMAGE* image) const;
    static int VectorFillCallback(void* port, HMEM block, void* data);
};

/// A fill on white, without its angle and skew unless it is a fountain.
class NVX_API FillPreviewCommon : public BaseFillPreviewImage {
public:
    FillPreviewCommon(std::shared_ptr<WFillHandle> fill, ColorSystem::ColorContext context);

protected:
    bool DisplayIntoPort(void* port) const override;
};

/// The fill that a style describes. Its first successful rendering serves all later draws, stretched if need be.
class NVX_API FillPreviewFromStyle : public FillPreviewCommon {
public:
    /// `sheet` may be null; otherwise it gives the colour context, and must last until the image has been rendered.
    FillPreviewFromStyle(Styles::Style style, NvxFOM::FOMStyleSheet* sheet);

    using FillPreviewCommon::Draw;

protected:
    void Draw(const OQICDC& dc, const CRect& rect) const override;

private:
    Styles::Style style_;
    NvxFOM::FOMStyleSheet* sheet_;
};

/// The same with the fill's angle and skew, over a square that holds `tilesAcross` of the tile's longer side.
class NVX_API FillPreviewFromStyleTransformed : public FillPreviewFromStyle {
public:
    /// 0 tiles across count as 1.
    FillPreviewFromStyleTransformed(Styles::Style style, NvxFOM::FOMStyleSheet* sheet, std::size_t tilesAcross);

protected:
    bool DisplayIntoPort(void* port) const override;
    void DetermineMappingRect(tagRECT target) const override;

private:
    std::size_t tilesAcross_;
};

/// A PostScript fill, undistorted.
class NVX_API PostScriptFillPreviewImage : public FillPreviewCommon {
public:
    /// The longer side of the picture shows `size` inches.
    PostScriptFillPreviewImage(std::shared_ptr<WFillHandle> fill, double size, ColorSystem::ColorContext context);

protected:
    void DetermineMappingRect(tagRECT target) const override;

private:
    double size_;
};

/// Black over the checkerboard, seen through a fill that serves as a transparency.
class NVX_API FillTransparencyPreviewCommon : public BaseFillPreviewImage {
public:
    /// `start` and `end` bound the transparency, from 0 for opaque to 1 for clear. A fountain always takes 0 and 1.
    FillTransparencyPreviewCommon(std::shared_ptr<WFillHandle> fill, double start, double end,
                                  ColorSystem::ColorContext context);

protected:
    bool DisplayIntoPort(void* port) const override;
    /// The lens points to the record of the fill, which there must be.
    HBX_LENS BuildTransparencyLens() const;

private:
    double start_;
    double end_;
};

/// The transparency that a style describes. It keeps its rendering, and uses `sheet`, as FillPreviewFromStyle does.
class NVX_API FillTransparencyPreviewFromStyle : public FillTransparencyPreviewCommon {
public:
    FillTransparencyPreviewFromStyle(Styles::Style style, NvxFOM::FOMStyleSheet* sheet, double start, double end);

    using FillTransparencyPreviewCommon::Draw;

protected:
    void Draw(const OQICDC& dc, const CRect& rect) const override;

private:
    Styles::Style style_;
    NvxFOM::FOMStyleSheet* sheet_;
};

/// The same, laid out as FillPreviewFromStyleTransformed is.
class NVX_API FillTransparencyPreviewFromStyleTransformed : public FillTransparencyPreviewFromStyle {
public:
    FillTransparencyPreviewFromStyleTransformed(Styles::Style style, NvxFOM::FOMStyleSheet* sheet, double start,
                                                double end, std::size_t tilesAcross);

protected:
    bool DisplayIntoPort(void* port) const override;
    void DetermineMappingRect(tagRECT target) const override;

private:
    std::size_t tilesAcross_;
};

/// A hatch at the scale that shows it well, without what ties it to an object.
class NVX_API HatchFillPreviewImage : public FillPreviewCommon {
public:
    HatchFillPreviewImage(std::shared_ptr<WFillHandle> fill, ColorSystem::ColorContext context);

protected:
    bool DisplayIntoPort(void* port) const override;
    void DetermineMappingRect(tagRECT target) const override;
};

/// Black of one transparency over the checkerboard.
class NVX_API UniformTransparencyPresetImage : public Framework::FlexibleImage {
public:
    /// 0 is opaque and 1 clear; values beyond count as those.
    explicit UniformTransparencyPresetImage(double transparency);

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    void Draw(const OQICDC& dc, const CRect& rect) const;

    double transparency_;
};

/// One tile of a texture, rendered at every draw. A texture that cannot be rendered draws nothing.
class NVX_API TexturePreviewFromTextureInfo : public Framework::FlexibleImage {
public:
    explicit TexturePreviewFromTextureInfo(const HBX_TXRINFO& info);

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    mutable HBX_TXRINFO info_;
};

/// The same for the texture that has that index in the library at the time of the draw.
class NVX_API TexturePreviewFromFillIndex : public Framework::FlexibleImage {
public:
    TexturePreviewFromFillIndex(int index, NvxStringT library);

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

private:
    int index_;
    NvxStringT library_;
};

}  // namespace FillPreviews
