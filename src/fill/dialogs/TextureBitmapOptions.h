#pragma once

#include <NvxHost/lists/List.h>
#include <NvxHost/model/FillRecords.h>

#include <initializer_list>
#include <optional>

namespace fomui {

/// A whole number that is picked from a list or typed.
class NumberChoice {
public:
    NumberChoice(std::initializer_list<unsigned> offered);

    const WCmnUI_List& GetList() const { return list_; }
    /// The list's item for the text, or one of its own.
    WCmnUI_ListItem GetItem() const;
    /// Nothing unless the text is a number, blanks around it aside.
    std::optional<std::int32_t> GetNumber() const;

    void SetItem(const WCmnUI_ListItem& item) { text_ = item.GetString(); }
    void SetNumber(unsigned number) { text_ = std::to_wstring(number); }

private:
    WCmnUI_List list_;
    NvxStringT text_;
};

/// The resolution and the tile width of a texture's bitmap, while they are being edited.
struct TextureBitmapOptions {
    static constexpr unsigned kWidestOfferedTile = 2049;

    NumberChoice resolution{75, 100, 120, 160, 200, 240, 266, 300, 400};
    NumberChoice tileWidth{65, 129, 257, 513, 1025, kWidestOfferedTile};

    void ReadFrom(const HBX_TXRINFO& info);
    /// Without a number for the resolution it writes neither; without one for the tile width, the resolution alone.
    void WriteTo(HBX_TXRINFO& info) const;
    /// Whether both are numbers that the texture service accepts.
    bool AreAcceptable() const;
};

/// The text that gives the bytes of a square RGB bitmap of that width.
NvxStringT DescribeLargestBitmap(std::int32_t width);

}  // namespace fomui
