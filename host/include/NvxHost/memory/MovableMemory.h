#pragma once

#include <Nvx/Export.h>
#include <Nvx/Handles.h>

#include <cstddef>
#include <memory>
#include <span>

/// A zeroed block, or null.
NVX_API HMEM MEMMANAlloc(std::size_t size);
/// The block's bytes until the matching MEMMANUnlock; null for a handle that is null or freed.
NVX_API void* MEMMANLock(HMEM block);
NVX_API void MEMMANUnlock(HMEM block);
NVX_API void MEMMANFree(HMEM block);
/// A new block with the same bytes, or null.
NVX_API HMEM MEMMANDuplicate(HMEM block);
/// 0 for a handle that is null or freed.
NVX_API std::size_t MEMMANSize(HMEM block);

namespace NvxUtl {

struct FreeBlock {
    void operator()(HMEM block) const { MEMMANFree(block); }
};

/// Frees its block.
using OwnedBlock = std::unique_ptr<HMEM__, FreeBlock>;

/// Keeps a block locked and sees it as a T. It is false when the lock failed or the block is too small for a T.
template <class T = std::byte>
class LockedBlock {
public:
    explicit LockedBlock(HMEM block) : block_(block), data_(MEMMANLock(block)), size_(data_ ? MEMMANSize(block) : 0) {}
    ~LockedBlock() {
        if (data_) MEMMANUnlock(block_);
    }

    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    explicit operator bool() const { return size_ >= sizeof(T); }
    T* get() const { return *this ? static_cast<T*>(data_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// As many T as the block holds.
    std::span<T> Items() const { return {get(), size_ / sizeof(T)}; }

private:
    HMEM block_;
    void* data_;
    std::size_t size_;
};

}  // namespace NvxUtl
