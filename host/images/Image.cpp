/*
 * Holds what images share: checks on draw requests, reference counts and a keyed cache. GetItem
 * makes missing images through CacheMiss and queues their keys in madeKeys_, from which the oldest
 * are evicted. Images given to SetItem are not in that queue, so they stay until replaced or
 * cleared.
 */
#include <NvxHost/images/Image.h>

namespace Framework {
namespace {

constexpr std::size_t kDefaultCacheSize = 8;
// PtInRect leaves out the right and bottom edges, so coordinates from -32768 to 32767 pass.
constexpr CRect kDeviceSpace{-(1 << 15), -(1 << 15), 1 << 15, 1 << 15};

}  // namespace

bool IImage::SanitizeDrawParams(const OQICDC& dc, const DrawParams& params, unsigned requirements) {
    const CRect& rect = params.rect;
    if (!dc || !PtInRect(kDeviceSpace, {rect.left, rect.top}) || !PtInRect(kDeviceSpace, {rect.right, rect.bottom})) {
        return false;
    }
    if ((requirements & kNeedsExtent) && rect.IsRectEmpty()) return false;
    if ((requirements & kNeedsCanvas) && !dc->surface) return false;
    return !(requirements & kNeedsMetrics) || params.metrics;
}

CRect FlexibleImage::GetSquarePlacement(const CRect& rect, int placement) {
    const int side = std::min(rect.Width(), rect.Height());
    if (placement == 0) return {rect.left, rect.top, rect.left + side, rect.top + side};
    // For a rect from 0,0 to 100,40 this gives 60,0 to 100,40.
    return {rect.right - side, rect.bottom - side, rect.right, rect.bottom};
}

void FlexibleImage::AddRef() const { references_.fetch_add(1, std::memory_order_relaxed); }

void FlexibleImage::Release() const {
    // Acquire-release ordering lets the thread that deletes see what other threads wrote before
    // their release.
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

ImageListBase::ImageListBase(std::size_t maximumSize) : maximumSize_(maximumSize ? maximumSize : kDefaultCacheSize) {}

IImage* ImageListBase::GetItem(const NvxStringT& key) {
    if (!IsCacheValid()) KeepMadeImages(0);
    if (const auto found = images_.find(key); found != images_.end()) return found->second.get();

    ImageRef<> made = CacheMiss(key);
    if (!made) return nullptr;
    // Evicting first leaves room for the new image: a limit of 8 keeps 7. The constructor rules
    // out a limit of 0, so the subtraction cannot wrap.
    KeepMadeImages(maximumSize_ - 1);
    madeKeys_.push_back(key);
    return (images_[key] = std::move(made)).get();
}

void ImageListBase::SetItem(const NvxStringT& key, IImage* image) {
    std::erase(madeKeys_, key);
    images_[key] = ImageRef<>::Share(image);
}

void ImageListBase::DeleteAllItems() {
    madeKeys_.clear();
    images_.clear();
}

ImageRef<> ImageListBase::CacheMiss(const NvxStringT&) { return {}; }

void ImageListBase::KeepMadeImages(std::size_t count) {
    while (madeKeys_.size() > count) {
        images_.erase(madeKeys_.front());
        madeKeys_.erase(madeKeys_.begin());
    }
}

}  // namespace Framework
