#pragma once

#include <Nvx/String.h>
#include <NvxHost/images/Image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// A block of bytes that an item carries.
class NVX_API WCmnUI_ChunkData {
public:
    WCmnUI_ChunkData() = default;
    WCmnUI_ChunkData(const void* data, std::size_t size) : bytes_(static_cast<const char*>(data), size) {}
    template <class T>
    requires std::is_arithmetic_v<T>
    explicit WCmnUI_ChunkData(T value) : WCmnUI_ChunkData(&value, sizeof value) {}

    std::size_t GetSize() const { return bytes_.size(); }

    /// The `index`th T of the block. Bytes that the block lacks read as zero.
    template <class T>
    T As(std::size_t index = 0) const {
        T value{};
        const std::size_t start = std::min(index * sizeof(T), bytes_.size());
        std::memcpy(&value, bytes_.data() + start, std::min(sizeof(T), bytes_.size() - start));
        return value;
    }

    bool operator==(const WCmnUI_ChunkData&) const = default;

private:
    std::string bytes_;
};

/// One entry of a list control. Copies share the image.
class NVX_API WCmnUI_ListItem {
public:
    WCmnUI_ListItem() = default;
    explicit WCmnUI_ListItem(NvxStringT text, std::uint64_t itemData = 0, NvxStringT dataString = {})
        : text_(std::move(text)), dataString_(std::move(dataString)), itemData_(itemData) {}

    const NvxStringT& GetString() const { return text_; }
    const NvxStringT& GetDataString() const { return dataString_; }
    std::uint64_t GetItemData() const { return itemData_; }
    const WCmnUI_ChunkData& GetData() const { return chunk_; }
    Framework::IImage* GetImage() const { return image_.get(); }

    void SetData(WCmnUI_ChunkData chunk) { chunk_ = std::move(chunk); }
    /// Takes a reference of its own.
    void SetImage(Framework::IImage* image) { image_ = Framework::ImageRef<>::Share(image); }

    bool IsEmpty() const { return *this == WCmnUI_ListItem(); }
    bool operator==(const WCmnUI_ListItem&) const = default;

private:
    NvxStringT text_;
    NvxStringT dataString_;
    std::uint64_t itemData_ = 0;
    WCmnUI_ChunkData chunk_;
    Framework::ImageRef<> image_;
};

/// The value of a list property. Look-ups answer the first match, and an empty item when there is none. Copies share
/// their items until one of them changes, since a list property hands out a copy at every read.
class NVX_API WCmnUI_List {
public:
    using WCmnUI_ListIter = std::vector<WCmnUI_ListItem>::const_iterator;

    /// Answers the new item, which stays in its place until the list next changes or is copied.
    WCmnUI_ListItem& AddItem(NvxStringT text = {}, std::uint64_t itemData = 0, NvxStringT dataString = {}) {
        return Own().emplace_back(std::move(text), itemData, std::move(dataString));
    }
    /// Makes room for that many items at once.
    void Reserve(std::size_t count) { Own().reserve(count); }
    void RemoveAt(std::size_t index);
    /// Keeps the room of items that no copy shares.
    void RemoveAll();

    std::size_t GetCount() const { return Items().size(); }
    const WCmnUI_ListItem& GetAtIndex(std::size_t index) const;
    WCmnUI_ListIter begin() const { return Items().begin(); }
    WCmnUI_ListIter end() const { return Items().end(); }

    /// The index of the item with that text, or -1.
    int Find(std::wstring_view text) const;
    const WCmnUI_ListItem& FindByItemData(std::uint64_t itemData) const;
    const WCmnUI_ListItem& FindByChunkData(const WCmnUI_ChunkData& chunk) const;
    const WCmnUI_ListItem& FindByDataString(std::wstring_view dataString) const;

private:
    using Items_ = std::vector<WCmnUI_ListItem>;

    const Items_& Items() const;
    /// The items, after copying those that another list shares.
    Items_& Own();

    std::shared_ptr<Items_> items_;
};

using WCmnUI_ListIter = WCmnUI_List::WCmnUI_ListIter;
