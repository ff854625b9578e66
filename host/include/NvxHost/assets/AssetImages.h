#pragma once

#include <NvxHost/images/Image.h>

#include <memory>
#include <vector>

namespace AssetList {

class CImageData;

struct AssetImageParams {
    /// The name of the asset's source, "-" and the path of its file.
    NvxStringT assetId;
};

/// The thumbnails of an asset list, as far as they wait to be loaded.
class NVX_API AssetImageList {
public:
    AssetImageList();

    /// Loads and draws all that wait.
    void RunTasks();

private:
    friend class AssetListImage;
    using Tasks = std::vector<std::unique_ptr<CImageData>>;

    std::shared_ptr<Tasks> tasks_;
};

/// A thumbnail that is loaded apart from its drawing: Draw shows what is there, and schedules a task for the rest.
/// Once its list has gone it does both at once.
class NVX_API AssetListImage : public Framework::FlexibleImage {
public:
    explicit AssetListImage(const AssetImageList& list) : tasks_(list.tasks_) {}

    void Draw(const OQICDC& dc, const DrawParams& params) const override;

    virtual const AssetImageParams& GetImageParams() const = 0;
    virtual std::unique_ptr<CImageData> CreateImageData(const OQICDC& dc, const CRect& rect, Effect effect) const = 0;
    virtual void DrawImage(const CImageData& task, const WindowPainter::IMetrics& metrics) const = 0;
    /// `metrics` may be null.
    virtual void LoadAndDrawImage(const CImageData& task, const WindowPainter::IMetrics* metrics) const = 0;

private:
    std::weak_ptr<AssetImageList::Tasks> tasks_;
};

/// The task of drawing one thumbnail. It keeps the image and the device context.
class NVX_API CImageData {
public:
    CImageData(const AssetListImage& image, OQICDC target, const CRect& place, Framework::IImage::Effect look)
        : dc(std::move(target)), rect(place), effect(look), image_(decltype(image_)::Share(&image)) {}

    void Run() const { image_->LoadAndDrawImage(*this, metrics ? &*metrics : nullptr); }

    OQICDC dc;
    CRect rect;
    Framework::IImage::Effect effect;
    /// Those of the draw request, if it had any.
    std::optional<WindowPainter::IMetrics> metrics;

private:
    Framework::ImageRef<const AssetListImage> image_;
};

}  // namespace AssetList
