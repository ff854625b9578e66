#pragma once

#include <NvxFOMUI/FillStyleUI.h>

#include "dialogs/TextureBitmapOptions.h"
#include "dialogs/TextureParameters.h"

namespace fomui {

/// What the controls of one slot show of the parameter that lies in it.
struct ShownParameter {
    NvxStringT name;
    int used = 0;
    int kind = TextureAttribute::kNumber;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    HBX_TXRPARM value{};
};

}  // namespace fomui

struct FOMUIFillStyleUI::TextureState {
    struct Slot {
        fomui::ShownParameter parameter;
        int lock = 0;
        CLR_COLORSPEC color;
        Framework::ImageList swatches;
        ColorPickerLink* picker = nullptr;
    };

    /// Leaves the attributes zeroed when the library does not have the texture.
    bool ReadAttributes(HBX_TXRINFO& info, bool newlyChosen) {
        attributes = {};
        return TXR_LibGetTextureByName(&info, &attributes, newlyChosen);
    }

    /// The first parameter of `info` that lies in that slot.
    std::optional<std::size_t> ParameterIn(std::size_t slot, const HBX_TXRINFO& info) const {
        for (std::size_t k = 0; k < fomui::ParameterCount(info); ++k) {
            if (fomui::SlotOf(attributes[k]) == slot) return k;
        }
        return std::nullopt;
    }

    WCmnUI_ListItem item;
    WCmnUI_ListItem dialogItem;
    TEXTURE_ATTRIBUTES attributes{};
    NvxStringT name;
    NvxStringT style;
    std::array<Slot, HBX_TXRINFO::kMaxParameters> slots;
    /// The result of the last edit of this texture. When the host hands that back, the locks stay.
    std::optional<HBX_TXRINFO> edited;

    NvxStringT saveAsName;
    WCmnUI_ListItem saveAsLibrary;
    fomui::TextureBitmapOptions options;
};
