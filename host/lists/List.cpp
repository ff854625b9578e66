#include <NvxHost/lists/List.h>

namespace {

template <class Test>
std::size_t IndexOf(const WCmnUI_List& list, Test matches) {
    return std::find_if(list.begin(), list.end(), matches) - list.begin();
}

}  // namespace

const WCmnUI_List::Items_& WCmnUI_List::Items() const {
    static const Items_ none;
    return items_ ? *items_ : none;
}

WCmnUI_List::Items_& WCmnUI_List::Own() {
    if (!items_) {
        items_ = std::make_shared<Items_>();
    } else if (items_.use_count() > 1) {
        items_ = std::make_shared<Items_>(*items_);
    }
    return *items_;
}

void WCmnUI_List::RemoveAt(std::size_t index) {
    if (index >= GetCount()) return;
    Items_& items = Own();
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

void WCmnUI_List::RemoveAll() {
    if (items_.use_count() > 1) {
        items_.reset();
    } else if (items_) {
        items_->clear();
    }
}

const WCmnUI_ListItem& WCmnUI_List::GetAtIndex(std::size_t index) const {
    static const WCmnUI_ListItem none;
    return index < GetCount() ? Items()[index] : none;
}

int WCmnUI_List::Find(std::wstring_view text) const {
    const std::size_t index = IndexOf(*this, [&](const auto& item) { return item.GetString() == text; });
    return index < GetCount() ? static_cast<int>(index) : -1;
}

const WCmnUI_ListItem& WCmnUI_List::FindByItemData(std::uint64_t itemData) const {
    return GetAtIndex(IndexOf(*this, [&](const auto& item) { return item.GetItemData() == itemData; }));
}

const WCmnUI_ListItem& WCmnUI_List::FindByChunkData(const WCmnUI_ChunkData& chunk) const {
    return GetAtIndex(IndexOf(*this, [&](const auto& item) { return item.GetData() == chunk; }));
}

const WCmnUI_ListItem& WCmnUI_List::FindByDataString(std::wstring_view dataString) const {
    return GetAtIndex(IndexOf(*this, [&](const auto& item) { return item.GetDataString() == dataString; }));
}
