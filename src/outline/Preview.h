#pragma once

#include <NvxHost/images/Image.h>
#include <NvxHost/xml/Xml.h>

namespace fomui {

/// The item of a dialog that shows its preview: it names the key under which an image list holds the picture.
struct PreviewItem {
    WXmlNode MakeXml() const {
        XmlItem item(WXmlDoc(document).CreateNode(L"itemData"));
        item.icon(key);
        return item;
    }

    /// Puts `image` in the place of the last one, and answers a share of the list.
    Framework::ImageList Show(const Framework::ImageList& list, const Framework::ImageRef<>& image) const {
        list->SetItem(key, image.get());
        return list;
    }

    const wchar_t* document;
    const wchar_t* key;
};

/// Answers every key with an Image of its data source.
template <class Image, class Source>
class CanvasImageList final : public Framework::ImageListBase {
public:
    explicit CanvasImageList(Source& source) : source_(source) {}

private:
    Framework::ImageRef<> CacheMiss(const NvxStringT&) override { return Framework::MakeImage<Image>(source_); }

    Source& source_;
};

/// A place on a canvas as markers have it. A canvas without extent has all places at 0.
inline double Fraction(double pixels, int extent) { return extent ? pixels / extent : 0; }

}  // namespace fomui
