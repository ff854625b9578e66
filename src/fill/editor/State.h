#pragma once

#include <NvxFOMUI/FillStyleUI.h>
#include <NvxHost/model/PostScript.h>

#include <optional>

#include "ColorPickerLink.h"
#include "StopSelection.h"
#include "TextureState.h"

// The state of the editor's groups.

namespace fomui {

inline constexpr std::wstring_view kEditorLayout = L"<FOMUIFillStyleUI/>";
inline constexpr std::wstring_view kEmptyLayout = L"<uiConfigData/>";

/// What a marker control shows, and binds to.
struct MarkerCanvas {
    NvxStringT imageKey = NvxUtils::Guid::Generate().ToString();
    Framework::Markers markers;
    Framework::MarkerSelection selected;
};

constexpr bool IsPress(Framework::Modifier modifier) {
    return modifier == Framework::Modifier::LeftButton || modifier == Framework::Modifier::DoubleClick;
}

/// Raises a flag for the rest of the scope.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }

    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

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
    WXmlNode preset;
    Framework::ImageList images = Framework::MakeImageList();
    fomui::MarkerCanvas preview;
    /// What the preview shows in place of the working style while its marker is held.
    HBX_FOUNTAINFILL dragged;
    bool dragging = false;
};

struct FOMUIFillStyleUI::GradientState {
    fomui::MarkerCanvas strip;
    fomui::StopSelection selection;
    /// Where the pointer last was, down the strip.
    double pointerY = 0;
    /// The drag has put another stop at an end, so the working style's end colours are no longer the host's.
    bool endsReplaced = false;
    bool committing = false;

    fomui::MarkerValues values;
    bool colorMixed = true;
    bool transparencyMixed = true;
    bool darknessMixed = true;
    /// The values are being derived from the stops.
    bool refreshing = false;

    Framework::ImageList swatches;
    ColorPickerLink* picker = nullptr;
    int pickerDropped = 0;
};

struct FOMUIFillStyleUI::PickerState {
    std::vector<std::unique_ptr<ColorPickerLink>> links;
    ColorPickerLink* uniform = nullptr;
    /// The colour that the no-colour button took away, for the next fill that needs one.
    CLR_COLORSPEC referenceColor;
    /// The choice in the list of colour styles, and the setter that it is for.
    WXmlNode colorResource;
    NvxUtils::Delegate<void(CLR_COLORSPEC&)> colorResourceTarget;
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

struct FOMUIFillStyleUI::FileState {
    NvxStringT patternName;
    /// The named fill that the name belongs to.
    std::shared_ptr<NvxFOM::FillData> namedFill;
    /// Empty until it has been built.
    NvxStringT importFilter;
    NvxStringT invokeCommand;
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
