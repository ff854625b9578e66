#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/ImageList.h>
#include <Nvx/Metrics.h>
#include <NvxHost/drawing/DeviceContext.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Framework {

/// Something that draws itself into a rectangle. It is born with one reference and ends with its last.
class NVX_API IImage {
public:
    /// State bits of the control that shows the image.
    using Effect = std::uint32_t;

    struct DrawParams {
        CRect rect;
        std::optional<CRect> source;
        const WindowPainter::IMetrics* metrics = nullptr;
        Effect effect = 0;
    };

    /// What an image needs of a draw request.
    enum Requirement : unsigned {
        kNeedsExtent = 1,
        kNeedsCanvas = 2,
        kNeedsMetrics = 4,
    };

    /// Whether the request meets the requirements. Rectangles far outside any device never do, so an image may
    /// compute with the edges in 32 bits.
    static bool SanitizeDrawParams(const OQICDC& dc, const DrawParams& params, unsigned requirements);
    /// The request's metrics, else those of the device context.
    static const WindowPainter::IMetrics& MetricsOf(const OQICDC& dc, const DrawParams& params) {
        return params.metrics ? *params.metrics : dc->metrics;
    }

    virtual void Draw(const OQICDC& dc, const DrawParams& params) const = 0;
    virtual bool IsValid() const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;
    virtual ~IImage() = default;
};

/// The base of an image that has no size of its own. A copy starts with one reference, like any new image.
class NVX_API FlexibleImage : public IImage {
public:
    FlexibleImage() = default;
    FlexibleImage(const FlexibleImage&) noexcept {}
    FlexibleImage& operator=(const FlexibleImage&) noexcept { return *this; }  // NOLINT(*-self-assignment)

    /// The largest square in `rect`: at its left or top for placement 0, at its right or bottom for 1.
    static CRect GetSquarePlacement(const CRect& rect, int placement);

    bool IsValid() const override { return true; }
    void AddRef() const override;
    void Release() const override;

private:
    mutable std::atomic<int> references_ = 1;
};

/// Drops the reference held in `image`, if any, and clears the pointer.
template <class Image>
void ReleaseImageRef(Image*& image) {
    if (image) std::exchange(image, nullptr)->Release();
}

/// Holds one reference to an image.
template <class Image = IImage>
class NVX_API ImageRef {
public:
    ImageRef() = default;
    /// Takes the caller's reference over.
    explicit ImageRef(Image* image) : image_(image) {}
    /// Adds a reference of its own.
    static ImageRef Share(Image* image) {
        if (image) image->AddRef();
        return ImageRef(image);
    }

    ImageRef(const ImageRef& other) : ImageRef(Share(other.image_)) {}
    ImageRef(ImageRef&& other) noexcept : image_(other.release()) {}
    template <std::derived_from<Image> Derived>
    ImageRef(ImageRef<Derived> other) : image_(other.release()) {}
    ImageRef& operator=(ImageRef other) noexcept {
        std::swap(image_, other.image_);
        return *this;
    }
    ~ImageRef() { ReleaseImageRef(image_); }

    explicit operator bool() const { return image_ != nullptr; }
    Image* get() const { return image_; }
    Image* operator->() const { return image_; }
    Image& operator*() const { return *image_; }
    /// Hands the reference to the caller.
    Image* release() { return std::exchange(image_, nullptr); }

    bool operator==(const ImageRef&) const = default;

private:
    Image* image_ = nullptr;
};

template <class Image, class... Args>
ImageRef<Image> MakeImage(Args&&... args) {
    return ImageRef<Image>(new Image(std::forward<Args>(args)...));
}

/// A keyed cache of images. Those given to SetItem stay; of those made by CacheMiss the oldest go when there are
/// more than the maximum, because several properties hand out a fresh key at every read.
class NVX_API ImageListBase : public IImageList {
public:
    /// A maximum size of 0 leaves the bound to the host.
    explicit ImageListBase(std::size_t maximumSize = 0);

    IImage* GetItem(const NvxStringT& key) override;
    void SetItem(const NvxStringT& key, IImage* image) override;
    void DeleteAllItems() override;
    std::size_t GetCount() const { return images_.size(); }

protected:
    /// The image for a key that the list does not hold; none here.
    virtual ImageRef<> CacheMiss(const NvxStringT& key);
    /// False has the images that CacheMiss made thrown away.
    virtual bool IsCacheValid() const { return true; }

private:
    void KeepMadeImages(std::size_t count);

    std::size_t maximumSize_;
    std::map<NvxStringT, ImageRef<>> images_;
    std::vector<NvxStringT> madeKeys_;
};

/// A handle on a new list.
template <class List = ImageListBase, class... Args>
ImageList MakeImageList(Args&&... args) {
    return ImageList(std::make_unique<List>(std::forward<Args>(args)...));
}

}  // namespace Framework
