#pragma once

#include <NvxFOMUI/FillStyleUI.h>
#include <NvxHost/model/PostScript.h>

#include <optional>

#include "ColorPickerLink.h"
#include "TextureState.h"

// The state of the editor's groups.

namespace fomui {

inline constexpr std::wstring_view kEditorLayout = L"<FOMUIFillStyleUI/>";
inline constexpr std::wstring_view kEmptyLayout = L"<uiConfigData/>";

}  // namespace fomui

struct FOMUIFillStyleUI::PanelState {
    /// The configuration node of a new editor document. Each dropdown gets its own, so that none pile up.
    static WXmlNode MakeConfiguration() { return WXmlDoc(fomui::kEditorLayout).CreateNode(L"uiConfigData"); }

    WXmlNode configuration = MakeConfiguration();
    WXmlDoc panel{fomui::kEmptyLayout};
    WXmlDoc dialogPanel{fomui::kEmptyLayout};
    /// The fill type that they show, and whether it is mixed.
    std::optional<std::pair<HbxFillType, bool>> shown;
};

struct FOMUIFillStyleUI::FountainState {
    bool lockSteps = true;
};

struct FOMUIFillStyleUI::PickerState {
    std::vector<std::unique_ptr<ColorPickerLink>> links;
    ColorPickerLink* uniform = nullptr;
    /// The colour that the no-colour button took away, for the next fill that needs one.
    CLR_COLORSPEC referenceColor;
};

struct FOMUIFillStyleUI::PostScriptState {
    std::array<NvxStringT, HBX_PSFILL::kMaxParameters> names;
    UFNParameterValues values{};
};

struct FOMUIFillStyleUI::HatchState {
    bool modified = false;
    ColorPickerLink* color1 = nullptr;
    ColorPickerLink* color2 = nullptr;
};

struct FOMUIFillStyleUI::PatternState {
    ColorPickerLink* twoColor1 = nullptr;
    ColorPickerLink* twoColor2 = nullptr;
    ColorPickerLink* primary = nullptr;
    ColorPickerLink* secondary = nullptr;
};

struct FOMUIFillStyleUI::ImageState {
    WXmlDoc itemLayout{fomui::kEmptyLayout};
    Framework::ImageList uniformColor;
    Framework::ImageList hatchColor1;
    Framework::ImageList hatchColor2;
    Framework::ImageList twoColor1;
    Framework::ImageList twoColor2;
    Framework::ImageList primaryFill;
    Framework::ImageList secondaryFill;
    Framework::ImageList hud;
    Framework::ImageList hudSmall;
};
