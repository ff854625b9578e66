#pragma once

#include <Nvx/Export.h>
#include <Nvx/String.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace Framework {

class IImage;

/// Images by key.
class NVX_API IImageList {
public:
    virtual ~IImageList() = default;
    /// Null when the list has no such image and cannot make one. The list keeps the reference: add one to hold the
    /// image past the list's next change.
    virtual IImage* GetItem(const NvxStringT& key) = 0;
    /// Takes a reference of its own, replacing the image that had the key.
    virtual void SetItem(const NvxStringT& key, IImage* image) = 0;
    virtual void DeleteAllItems() = 0;
};

/// A share of an image list. The count is not atomic: handles stay on the user-interface thread.
class NVX_API ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::unique_ptr<IImageList> list) : count_(new std::uint32_t(1)), list_(list.release()) {}
    ImageList(const ImageList& other) noexcept : count_(other.count_), list_(other.list_) {
        if (count_) ++*count_;
    }
    ImageList& operator=(ImageList other) noexcept {
        std::swap(count_, other.count_);
        std::swap(list_, other.list_);
        return *this;
    }
    // Out of line, where GCC's use-after-free analysis cannot lose track of the count.
    [[gnu::noinline]] ~ImageList() {
        if (!count_ || --*count_ > 0) return;
        delete list_;
        delete count_;
    }

    explicit operator bool() const { return list_ != nullptr; }
    IImageList* get() const { return list_; }
    IImageList* operator->() const { return list_; }
    std::uint32_t GetShareCount() const { return count_ ? *count_ : 0; }

private:
    std::uint32_t* count_ = nullptr;
    IImageList* list_ = nullptr;
};

}  // namespace Framework
