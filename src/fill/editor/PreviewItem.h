#pragma once

#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/lists/List.h>

namespace fomui {

/// An item that has nothing but a new image.
template <class Image, class... Args>
WCmnUI_ListItem MakePreviewItem(Args&&... args) {
    WCmnUI_ListItem item;
    item.SetImage(Framework::MakeImage<Image>(std::forward<Args>(args)...).get());
    return item;
}

}  // namespace fomui
