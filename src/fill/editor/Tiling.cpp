/*
 * Writes changes of a fill's tiling, angle, flags and gradient direction into the current style.
 * Most setters share a pattern: a helper applies the value if needed and announces the listed
 * properties, and many then refresh the preview. Width and height can differ from that, since
 * keeping the tile's shape means changing both in one step through SetFillTileSize. The last two
 * methods go from a given HBX_FILL to a style that the caller supplies, without applying it.
 */
#include <NvxFOMUI/FillLists.h>

#include "Preferences.h"
#include "State.h"

using namespace FillStyleProperty;

namespace {

// The choice of row or column is exchanged as one of these words; the setter takes anything but
// Column as the row.
constexpr const wchar_t* kColumn = L"Column";
constexpr const wchar_t* kRow = L"Row";

}  // namespace

// A side of 0 gives no ratio to keep.
bool FOMUIFillStyleUI::KeepsTileShape(const Styles::Key<int>& side, int written) const {
    const int present = style_.Get(side);
    // The shape is kept if the new value needs applying, the side has a size to scale from and the
    // lock preference is on. Otherwise the setters change one side by itself.
    return NeedsApplying(side, written != present) && present != 0 &&
           fomui::FillToolPreferences::Get().lockScale.GetValue();
}

void FOMUIFillStyleUI::SetFillTilingWidth(const int& width) {
    if (KeepsTileShape(Fill_Tiling_Width, width)) {
        // A tile of 200 by 100 set to a width of 300 gets a height of 100 times 1.5, so 150. The
        // cast matters, as a division of whole numbers would give a factor of 1.
        SetFillTileSize(width, GetFillTilingHeight() * (static_cast<double>(width) / GetFillTilingWidth()));
    } else if (ApplyIfChanged(Fill_Tiling_Width, width,
                              L"FillTilingWidth,FillTilingWidthAmbiguous,CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillTilingHeight(const int& height) {
    if (KeepsTileShape(Fill_Tiling_Height, height)) {
        SetFillTileSize(GetFillTilingWidth() * (static_cast<double>(height) / GetFillTilingHeight()), height);
    } else if (ApplyIfChanged(Fill_Tiling_Height, height,
                              L"FillTilingHeight,FillTilingHeightAmbiguous,CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillTileSize(double width, double height) {
    if (!CanApplyStyle()) return;
    // Both sides travel in one style, so that no distorted tile is applied in between.
    Styles::Style changes(FillStyleCategoryName);
    changes.Set(Fill_Tiling_Width, NvxMath::Round(width));
    changes.Set(Fill_Tiling_Height, NvxMath::Round(height));
    ApplyTogether(changes, {Fill_Tiling_Width, Fill_Tiling_Height});
    UpdateListeners(
        L"FillTilingWidth,FillTilingWidthAmbiguous,FillTilingHeight,FillTilingHeightAmbiguous,CreaturePatternState");
    RefreshPreview();
}

void FOMUIFillStyleUI::SetTilingSize(const WSmartUnitValue& size) {
    const double wanted = size.GetValueForUnitBase(GetUnitBase(), Unit::kInch);
    // The 1 keeps the divisor below from being zero when both sides are 0.
    const double longer = std::max({GetFillTilingWidth(), GetFillTilingHeight(), 1});
    Styles::Style style(FillStyleCategoryName);
    // Multiplied first, so that the longer side comes out exact.
    for (const auto& side : {Fill_Tiling_Width, Fill_Tiling_Height}) {
        // A tile of 300 by 100 with 200 wanted becomes 200 by 66: the height of 66.7 is cut, not
        // rounded.
        style.Set(side, NvxMath::Truncate(wanted * style_.Get(side) / longer));
    }
    OnApply(&style, false);
    UpdateListeners(L"FillTilingWidth,FillTilingHeight,FillTilingWidthAmbiguous,FillTilingHeightAmbiguous");
}

void FOMUIFillStyleUI::OnFillTilingSmallTile() {
    // The small, medium and large sizes come from the catalogue and set the longer side, so
    // without a catalogue these three do nothing.
    if (const auto* catalogue = FindCatalogue()) SetTilingSize(catalogue->GetDefaultPatternFillTileSize_Small());
}

void FOMUIFillStyleUI::OnFillTilingMediumTile() {
    if (const auto* catalogue = FindCatalogue()) SetTilingSize(catalogue->GetDefaultPatternFillTileSize_Medium());
}

void FOMUIFillStyleUI::OnFillTilingLargeTile() {
    if (const auto* catalogue = FindCatalogue()) SetTilingSize(catalogue->GetDefaultPatternFillTileSize_Large());
}

void FOMUIFillStyleUI::SetFillTilingXOffset(const int& offset) {
    // The helper tells whether it applied anything, so setting the present offset again need not
    // redraw the preview.
    if (ApplyIfChanged(Fill_Tiling_XOffset, offset,
                       L"FillTilingXOffset,FillTilingXOffsetAmbiguous,CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillTilingYOffset(const int& offset) {
    if (ApplyIfChanged(Fill_Tiling_YOffset, offset,
                       L"FillTilingYOffset,FillTilingYOffsetAmbiguous,CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillTilingInterTileOffset(const int& offset) {
    if (ApplyIfChanged(Fill_Tiling_InterTileOffset, offset,
                       L"FillTilingInterTileOffset,FillTilingInterTileOffsetAmbiguous,CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

NvxStringT FOMUIFillStyleUI::GetFillTilingRowOrColumnOffsetType() const {
    return GetFillTilingFlagsColumnOffset() ? kColumn : kRow;
}

void FOMUIFillStyleUI::SetFillTilingRowOrColumnOffsetType(const NvxStringT& word) {
    // The flag setter reports nothing back, so the preview is refreshed here in any case.
    SetFillTilingFlagsColumnOffset(word == kColumn);
    RefreshPreview();
}

void FOMUIFillStyleUI::SetFillTilingFlagsColumnOffset(const int& on) {
    ApplyFlagIfChanged(Fill_Tiling_Flags_ColumnOffset, on,
                       L"FillTilingFlagsColumnOffset,FillTilingRowOrColumnOffsetType,"
                       L"FillTilingFlagsColumnOffsetAmbiguous,FillTilingRowOrColumnOffsetTypeAmbiguous,"
                       L"CreaturePatternState,HUDItem");
}

void FOMUIFillStyleUI::SetFillTilingFlagsScale(const int& on) {
    if (!NeedsApplying(Fill_Tiling_Flags_Scale, on != GetFillTilingFlagsScale())) return;
    ToggleTransformWithObject(on != 0);
    UpdateListeners(L"FillTilingFlagsScale,FillTilingFlagsScaleAmbiguous");
    RefreshPreview();
}

// Writes the flag alone, so a caller has to announce the change and refresh the preview, as
// SetFillTilingFlagsScale does.
void FOMUIFillStyleUI::ToggleTransformWithObject(bool on) { ApplyValue(Fill_Tiling_Flags_Scale, on); }

void FOMUIFillStyleUI::SetFillTilingFlagsNoSeams(const int& on) {
    ApplyFlagIfChanged(Fill_Tiling_Flags_NoSeams, on, L"FillTilingFlagsNoSeams,FillTilingFlagsNoSeamsAmbiguous");
}

void FOMUIFillStyleUI::SetFillTilingFlagsScaleToObject(const int& on) {
    ApplyFlagIfChanged(Fill_Tiling_Flags_ScaleToObject, on,
                       L"FillTilingFlagsScaleToObject,FillTilingFlagsScaleToObjectAmbiguous");
}

void FOMUIFillStyleUI::SetFillTilingFlagsMirrorHorizontal(const int& on) {
    if (ApplyFlagIfChanged(Fill_Tiling_Flags_MirrorHorizontal, on,
                           L"FillTilingFlagsMirrorHorizontal,FillTilingFlagsMirrorHorizontalAmbiguous,"
                           L"CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillTilingFlagsMirrorVertical(const int& on) {
    if (ApplyFlagIfChanged(Fill_Tiling_Flags_MirrorVertical, on,
                           L"FillTilingFlagsMirrorVertical,FillTilingFlagsMirrorVerticalAmbiguous,"
                           L"CreaturePatternState,HUDItem")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetOverprintFill(const int& on) {
    ApplyFlagIfChanged(Fill_Overprint, on, L"OverprintFill,OverprintFillAmbiguous");
}

void FOMUIFillStyleUI::SetWinding(const int& on) { ApplyFlagIfChanged(Winding, on, L"Winding,WindingAmbiguous"); }

void FOMUIFillStyleUI::SetFillAngle(const double& angle) {
    if (ApplyIfChanged(Fill_Angle, angle,
                       L"FillAngle,FillAngleAmbiguous,CreaturePatternState,HUDItem,FountainFillPreviewImage")) {
        RefreshPreview();
    }
}

void FOMUIFillStyleUI::SetFillSkew(const double& skew) {
    if (ApplyIfChanged(Fill_Skew, skew,
                       L"FillSkew,FillSkewAmbiguous,CreaturePatternState,HUDItem,FountainFillPreviewImage")) {
        RefreshPreview();
    }
}

int FOMUIFillStyleUI::GetFillAngleEnabled() const {
    // A plain radial gradient looks the same at any angle, so the angle is off for it unless free
    // scaling and skewing is on.
    return GetFFFreeScaleAndSkew() || GetHBXFountainFillType() != ClrFountainFillType::Radial;
}

void FOMUIFillStyleUI::SetReverseGradient(const int& on) {
    // Worked out before the flag is written, as it compares with the present value. A value can
    // need applying without turning the gradient, and then the selection must not be mirrored.
    const bool turning = (on != 0) != style_.Get(Fountain_FlipColor);
    if (!NeedsApplying(Fountain_FlipColor, on != GetReverseGradient())) return;
    ApplyValue(Fountain_FlipColor, on != 0);

    // The stops change places when the gradient turns, so the selection moves with them. It is a
    // copy, so the midpoints passed second do not depend on what the first setter does to the
    // state.
    const fomui::StopSelection selection =
        turning ? gradient_->selection.Reversed(fomui::Count(ReadStops())) : gradient_->selection;
    SetFountainFillSelection(NvxUtils::Any(selection.stops));
    SetFountainFillMidpointSelection(NvxUtils::Any(selection.midpoints));
    UpdateListeners(L"ReverseGradient,FountainFillPreviewImage,FountainFillColors,IsSpotFountainFill,HUDItem");
}

void FOMUIFillStyleUI::SetFillTilingToStyle(const HBX_FILL& fill, Styles::Style& style) const {
    if (!IsPattern(fill.type)) return;
    const auto take = [&](const Styles::Key<int>& key, int value) {
        // Values that need no applying are left out, so the style gains no entries for them.
        if (NeedsApplying(key, value != style_.Get(key))) style.Set(key, value);
    };
    const HBX_TILING& tiling = *fill.GetTiling();
    take(Fill_Tiling_Width, tiling.width);
    take(Fill_Tiling_Height, tiling.height);
    take(Fill_Tiling_XOffset, tiling.xOffset);
    take(Fill_Tiling_YOffset, tiling.yOffset);
    take(Fill_Tiling_InterTileOffset, tiling.interTileOffset);
}

void FOMUIFillStyleUI::SetFillVectorBBoxToStyle(const HBX_FILL& fill, Styles::Style& style) const {
    // Unlike the tiling above, both boxes are set without comparing them with the present style.
    if (!IsPicturePattern(fill.type)) return;
    style.Set(Vector_BBox, fill.vector.bounds);
    style.Set(Vector_Orig_BBox, fill.vector.originalBounds);
}
