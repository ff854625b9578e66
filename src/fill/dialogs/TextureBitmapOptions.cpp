/*
 * Holds a texture's resolution and tile width as text during editing, so that half-typed input can
 * stand, and reads numbers from it on demand. ReadFrom fills both, AreAcceptable judges them and
 * WriteTo stores them. WriteTo checks no range before narrowing to 16 bits; that is left to
 * AreAcceptable.
 */
#include "TextureBitmapOptions.h"

#include <NvxHost/core/Text.h>
#include <NvxHost/textures/TextureService.h>

#include "ResourceText.h"

namespace fomui {

NumberChoice::NumberChoice(std::initializer_list<unsigned> offered) {
    for (const unsigned number : offered) {
        const NvxStringT text = std::to_wstring(number);
        list_.AddItem(text, list_.GetCount(), text);
    }
}

WCmnUI_ListItem NumberChoice::GetItem() const {
    const WCmnUI_ListItem& listed = list_.FindByDataString(text_);
    // A typed "150" is not among the offered resolutions, so it gets an item of its own that still
    // shows the text.
    return listed.IsEmpty() ? WCmnUI_ListItem(text_, 0, text_) : listed;
}

std::optional<std::int32_t> NumberChoice::GetNumber() const {
    const wchar_t* start = text_.GetString();
    wchar_t* end = nullptr;
    const std::int64_t number = std::wcstoll(start, &end, 10);
    // "300 " gives 300, while "300x" and an empty text give nothing.
    if (end == start || text_.GetView().find_first_not_of(L" \t", end - start) != std::wstring_view::npos) {
        return std::nullopt;
    }
    return NvxMath::Saturate(number);
}

void TextureBitmapOptions::ReadFrom(const HBX_TXRINFO& info) {
    resolution.SetNumber(info.resolution);
    tileWidth.SetNumber(info.maxTileWidth);
}

void TextureBitmapOptions::WriteTo(HBX_TXRINFO& info) const {
    const auto dpi = resolution.GetNumber();
    if (!dpi) return;
    info.resolution = static_cast<std::uint16_t>(*dpi);
    if (const auto width = tileWidth.GetNumber()) info.maxTileWidth = static_cast<std::uint16_t>(*width);
}

bool TextureBitmapOptions::AreAcceptable() const {
    const auto dpi = resolution.GetNumber();
    const auto width = tileWidth.GetNumber();
    return dpi && width && TXR_TextureDpiInRange(*dpi) && TXR_TextureMaxEdgeSizeInRange(*width);
}

NvxStringT DescribeLargestBitmap(std::int32_t width) {
    constexpr double kBytesPerPixel = 3;
    std::array<wchar_t, 260> bytes{};
    // Computed in double because the square of a large width would overflow an int. A width of
    // 2049 gives 3 * 2049 * 2049 = 12595203.
    NvxUtl::StringCopy(bytes, fmt::format(L"{:.0f}", kBytesPerPixel * width * width));
    NvxUtils::String::AddNumericGroupingSymbols(bytes.data(), bytes.size());
    return FormatResource(L"56bb8297-2216-4198-b69f-e785493f4009", NvxUtl::FieldText(bytes));
}

}  // namespace fomui
