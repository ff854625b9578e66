#pragma once

#include <NvxHost/assets/AssetImages.h>
#include <NvxHost/images/Bitmap.h>

namespace fomui {

/// What follows the first "-" of an asset's identifier; empty when nothing comes before one.
NvxStringT PathOfAsset(std::wstring_view identifier);

/// The thumbnail in a fill file, on a button. The host gives it to one task at a time, on any thread.
class ZipContainerAssetListImage : public AssetList::AssetListImage {
public:
    ZipContainerAssetListImage(const AssetList::AssetImageList& list, AssetList::AssetImageParams params)
        : AssetListImage(list), params_(std::move(params)) {}

    const AssetList::AssetImageParams& GetImageParams() const override { return params_; }
    std::unique_ptr<AssetList::CImageData> CreateImageData(const OQICDC& dc, const CRect& rect,
                                                           Effect effect) const override;
    void DrawImage(const AssetList::CImageData& task, const WindowPainter::IMetrics& metrics) const override;
    void LoadAndDrawImage(const AssetList::CImageData& task, const WindowPainter::IMetrics* metrics) const override;

private:
    using Bitmap = Framework::ImageRef<Framework::IBitmap>;

    virtual void ProcessBitmap(Framework::IBitmap&) const {}
    void LoadImage() const;
    Bitmap ReadContainerThumbnail(const NvxStringT& path) const;

    /// Empty until a load has succeeded.
    mutable Bitmap bitmap_;
    AssetList::AssetImageParams params_;
};

/// The same in grey over a checkerboard, for the lightness bounds of FillDS::SetTransparencyPreview.
class TransparentZipContainerAssetListImage final : public ZipContainerAssetListImage {
public:
    TransparentZipContainerAssetListImage(const AssetList::AssetImageList& list, AssetList::AssetImageParams params,
                                          double a, double b)
        : ZipContainerAssetListImage(list, std::move(params)), a_(a), b_(b) {}

private:
    void ProcessBitmap(Framework::IBitmap& bitmap) const override;

    double a_;
    double b_;
};

}  // namespace fomui
