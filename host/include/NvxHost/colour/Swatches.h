#pragma once

#include <NvxHost/colour/Color.h>
#include <NvxHost/images/Image.h>
#include <NvxHost/xml/Xml.h>

#include <functional>

namespace NvxCui {

struct NVX_API SwatchPainter {
    /// A framed patch of the colour. That of an invalid colour is blank and struck through.
    static Framework::ImageRef<> CreateNewSwatch(const CLR_COLORSPEC& color);
};

/// Answers each new key with a swatch of the colour that its source has at that moment.
class NVX_API SwatchImageList : public Framework::ImageListBase {
public:
    explicit SwatchImageList(std::function<CLR_COLORSPEC()> source) : source_(std::move(source)) {}

    /// An item whose "@icon" is a new key. It is made in a copy of `layout`, which therefore never grows.
    static WXmlNode GenerateUniqueItem(const WXmlDoc& layout);

protected:
    Framework::ImageRef<> CacheMiss(const NvxStringT&) override { return SwatchPainter::CreateNewSwatch(source_()); }

private:
    std::function<CLR_COLORSPEC()> source_;
};

}  // namespace NvxCui
