/*
 * Converts between fill records and the properties of a style. ApplyFillPropertiesToStyle writes a
 * record into a style and BuildFillFromStyle makes a record from one. Both run the same LinkFill,
 * with a Writer or a Reader, for the fields that pass over unchanged, and then treat fountain,
 * PostScript, hatch and pattern fills separately. A pattern's picture does not go into the style
 * itself: the style refers to it by an index in the bitmap manager or through the data under
 * Fill_Name.
 */
#include <NvxHost/model/FillStyle.h>

#include <NvxHost/core/Text.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/PostScript.h>

#include "core/Probes.h"

namespace NvxFOM {
namespace {

using namespace FillStyleProperty;
using Styles::Key;
using Styles::Style;

// Values out of range stop at the nearest limit instead of wrapping: 40000 becomes 32767.
std::int16_t ToInt16(int value) { return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)); }

// The Link functions pair keys with fields once; a Reader or a Writer gives the direction.

struct Reader {
    template <class T>
    void operator()(const Key<T>& key, T& field) const {
        field = style.Get(key);
    }
    // The template cannot match an int key with a 16-bit field, so this overload takes those and
    // limits the value.
    void operator()(const Key<int>& key, std::int16_t& field) const { field = ToInt16(style.Get(key)); }
    void Flag(const Key<bool>& key, std::uint32_t& flags, std::uint32_t bit) const {
        // Changes the one bit and keeps the others, so several keys can share a flags field.
        flags = style.Get(key) ? flags | bit : flags & ~bit;
    }

    const Style& style;
};

struct Writer {
    // type_identity_t leaves the key alone to decide T, so a 16-bit field converts to the int that
    // its key expects.
    template <class T>
    void operator()(const Key<T>& key, const std::type_identity_t<T>& field) const {
        style.Set(key, field);
    }
    void Flag(const Key<bool>& key, std::uint32_t flags, std::uint32_t bit) const {
        style.Set(key, (flags & bit) != 0);
    }

    Style& style;
};

// The tiling is taken by auto& so that it can be const when a style is written and changeable when
// one is read.
void LinkTiling(auto link, auto& tiling) {
    link(Fill_Tiling_Width, tiling.width);
    link(Fill_Tiling_Height, tiling.height);
    link(Fill_Tiling_XOffset, tiling.xOffset);
    link(Fill_Tiling_YOffset, tiling.yOffset);
    link(Fill_Tiling_InterTileOffset, tiling.interTileOffset);
    link.Flag(Fill_Tiling_Flags_ColumnOffset, tiling.flags, HBX_TILING::kColumnOffset);
    link.Flag(Fill_Tiling_Flags_NoSeams, tiling.flags, HBX_TILING::kNoSeams);
    link.Flag(Fill_Tiling_Flags_Scale, tiling.flags, HBX_TILING::kTransformWithObject);
    link.Flag(Fill_Tiling_Flags_ScaleToObject, tiling.flags, HBX_TILING::kScaleToObject);
    link.Flag(Fill_Tiling_Flags_MirrorHorizontal, tiling.flags, HBX_TILING::kMirrorHorizontal);
    link.Flag(Fill_Tiling_Flags_MirrorVertical, tiling.flags, HBX_TILING::kMirrorVertical);
}

void LinkParametric(auto link, auto& parametric) {
    // The amount is carried over even while the adjustment is off, so switching it on again finds
    // the old value.
    const auto adjust = [&](const Key<bool>& on, const Key<double>& amount, auto& adjustment) {
        link(on, adjustment.on);
        link(amount, adjustment.amount);
    };
    adjust(Parametric_UseLinearBlending, Parametric_LinearBlending, parametric.linearBlending);
    adjust(Parametric_UseRadialBlending, Parametric_RadialBlending, parametric.radialBlending);
    adjust(Parametric_UseEdgeMatch, Parametric_EdgeMatch, parametric.edgeMatch);
    adjust(Parametric_UseBrightness, Parametric_Brightness, parametric.brightness);
    adjust(Parametric_UseContrastLighting, Parametric_ContrastLighting, parametric.contrastLighting);
    adjust(Parametric_UseContrastColor, Parametric_ContrastColor, parametric.contrastColor);
}

// Angle, blend rate and colors are not linked here, since they need conversion. WriteFountain and
// ApplyFillStyleToFountainFill deal with them.
void LinkFountain(auto link, auto& fountain) {
    link(Fountain_Type, fountain.type);
    link(Fountain_FlipColor, fountain.flipped);
    link(Fill_Skew, fountain.skew);
    link(Fountain_XCenter_Offset, fountain.centerOffset.x);
    link(Fountain_YCenter_Offset, fountain.centerOffset.y);
    link(Fountain_XScale, fountain.scale.x);
    link(Fountain_YScale, fountain.scale.y);
    link(Fountain_Anisotropic, fountain.anisotropic);
    link(Fountain_SpreadMethod, fountain.spreadMethod);
    link(Fountain_Num_Steps, fountain.steps);
    link(Fountain_Padding, fountain.padding);
    link(Fountain_MergeMode, fountain.mergeMode);
}

// All that needs no conversion on its way between a style and a record.
void LinkFill(auto link, auto& fill) {
    // Has to be the first link. When a style is read, this sets the type that the conditions below
    // and GetTiling go by.
    link(Fill_Type, fill.type);
    // Further properties of the style, such as the colors of an earlier fill, stay as they were.
    if (fill.type == HbxFillType::None) return;

    link(Screen_Spec, fill.screen);
    link(Fill_Overprint, fill.overprint);
    link(Winding, fill.winding);
    // A fountain fill has an angle and a skew in its own record: LinkFountain links that skew, and
    // the angle is converted from fine degrees.
    if (fill.type != HbxFillType::Fountain) {
        link(Fill_Angle, fill.angle);
        link(Fill_Skew, fill.skew);
    }
    if (auto* tiling = fill.GetTiling()) LinkTiling(link, *tiling);
    if (fill.type == HbxFillType::Uniform) link(PrimaryColor, fill.color);
    if (IsTwoColor(fill.type)) {
        link(PrimaryColor, fill.monoBitmap.foreground);
        link(SecondaryColor, fill.monoBitmap.background);
    }
    if (IsPicturePattern(fill.type)) {
        link(Vector_BBox, fill.vector.bounds);
        link(Vector_Orig_BBox, fill.vector.originalBounds);
    }
    if (fill.type == HbxFillType::Bitmap) LinkParametric(link, fill.vector.parametric);
    if (fill.type == HbxFillType::Texture) link(Texture_Info, fill.texture.info);
    if (fill.type == HbxFillType::Hatch) {
        link(SecondaryColor, fill.hatch.background);
        link(Hatch_Name, fill.hatch.name);
        link(Hatch_ScaleLines, fill.hatch.scaleLines);
        link(UseWorldCoordinates, fill.hatch.worldCoordinates);
    }
}

void WriteFountain(const HBX_FOUNTAINFILL& fountain, Style& style) {
    LinkFountain(Writer{style}, fountain);
    // The record counts in fine degrees and the style in degrees. The cast keeps the fraction.
    style.Set(Fill_Angle, static_cast<double>(fountain.angle) / NvxMath::kFineDegree);
    // The mode and the rate value are derived from the record and go one way. Reading a style
    // takes the rate from Fountain_Rate_Method and Fountain_Rate_Acceleration.
    style.Set(Fountain_Mode, static_cast<int>(fountain.GetLegacyBlendMode()));
    style.Set(Fountain_Rate_Value, fountain.GetBlendRateValue());
    // Reads Fountain_FlipColor back from the style, so LinkFountain has to have written it
    // already.
    ApplyFountainColorsToStyle(fountain.colors, style);
}

void WritePostScript(const HBX_PSFILL& fill, Style& style) {
    UFNName name{};
    UFNGetStringFromID(fill.procedure, name);
    // The count limits the loop below, so it is held within the size of the parameter array.
    const int count = std::clamp<int>(fill.parameterCount, 0, HBX_PSFILL::kMaxParameters);
    std::wstring values;
    // Parameters 10, 20 and 5 become the text 10,20,5.
    for (int i = 0; i < count; ++i) values.append(i ? L"," : L"").append(std::to_wstring(fill.parameters[i]));
    style.Set(PostScript_User_Fn, name.data());
    style.Set(PostScript_Num_Parms, count);
    style.Set(PostScript_Params, values);
}

// While the count is 0 the procedure has its initial values, whatever text an earlier one left behind.
HBX_PSFILL ReadPostScript(const Style& style) {
    HBX_PSFILL fill{.procedure = UFNGetIDFromString(style.Get(PostScript_User_Fn))};
    UFNParameterNames names{};
    // Fills in the procedure's initial values, which stay in force for each parameter that the
    // text does not give.
    const int known = UFNGetParms(fill.procedure, fill.parameters, names);
    const int given = std::clamp<int>(style.Get(PostScript_Num_Parms), 0, HBX_PSFILL::kMaxParameters);
    fill.parameterCount = ToInt16(given ? given : std::min<int>(known, HBX_PSFILL::kMaxParameters));

    std::wstring_view values = style.Get(PostScript_Params);
    // Stops at the given count or at the end of the text, whichever comes first. With a count of 3
    // and the text 10,20 the third parameter keeps its initial value.
    for (int i = 0; i < given && !values.empty(); ++i) {
        fill.parameters[i] = ToInt16(NvxUtils::String::IntFromString(values));
        // Cuts off the number and its comma: in 10,20 the comma is at 2, so three characters go
        // and 20 is left. Without a comma, find returns npos, the minimum is the last position,
        // and the whole rest goes. The loop condition rules out an empty text, for which size() -
        // 1 would wrap round.
        values.remove_prefix(std::min(values.find(L','), values.size() - 1) + 1);
    }
    return fill;
}

void WriteHatch(const HBX_HATCHFILL& hatch, Style& style) {
    // Made at full size at once, because the list below points at its elements and growth would
    // move them.
    std::vector<Style> lines(hatch.lines.size(), Style(FillStyleCategoryName));
    std::vector<Style*> list;
    for (const HBX_HATCHLINE& line : hatch.lines) {
        // The size of the list is the index of the current line, as one pointer is added in each
        // round.
        Style& family = lines[list.size()];
        family.Set(Hatch_Line_Angle, line.angle);
        family.Set(Hatch_Line_Spacing, line.spacing);
        Style& outline = family.GetOrCreateSubStyle(OutlineStyleCategoryName);
        outline.Set(OutlineStyleProperty::Outline_Color, line.color);
        outline.Set(OutlineStyleProperty::Outline_Width, line.width);
        list.push_back(&family);
    }
    style.Set(Hatch_Lines, list);
    // The first line's color stands for the whole hatch as the primary color. A hatch without
    // lines gets a default color.
    style.Set(PrimaryColor, hatch.lines.empty() ? CLR_COLORSPEC() : hatch.lines[0].color);
    style.Set(Hatch_Library_Name, NvxUtl::FieldText(hatch.library));
    style.Set(Hatch_Saved_Flags, hatch.flags);
}

// Lines are appended, so the record has to come in without any, as the new one in
// BuildFillFromStyle does.
void ReadHatch(const Style& style, HBX_HATCHFILL& hatch) {
    for (const Style* family : style.Get(Hatch_Lines)) {
        HBX_HATCHLINE line{.angle = family->Get(Hatch_Line_Angle), .spacing = family->Get(Hatch_Line_Spacing)};
        // A line without an outline sub-style keeps the default color and width.
        if (const Style* outline = family->GetSubStyle(OutlineStyleCategoryName)) {
            line.color = outline->Get(OutlineStyleProperty::Outline_Color);
            line.width = outline->Get(OutlineStyleProperty::Outline_Width);
        }
        hatch.lines.push_back(line);
    }
    NvxUtl::StringCopy(hatch.library, style.Get(Hatch_Library_Name));
    hatch.flags = static_cast<std::uint16_t>(style.Get(Hatch_Saved_Flags));
}

// With a style sheet the pattern is added to that sheet. Without one it gets data of its own,
// named by the file name in the record and with revision 0.
std::shared_ptr<FillData> NamePattern(const WFillHandle& handle, FOMStyleSheet* sheet) {
    return sheet ? sheet->AddPatternFill(handle)
                 : FillData::make_shared(handle.GetHBXFill().vector.fileName, &handle, 0);
}

// Gives the default record when the style names no fill. The reference outlives the temporary
// handle, since an empty handle returns a static record.
const HBX_FILL& NamedRecord(const Style& style) {
    const auto& data = style.Get(Fill_Name);
    return data ? data->GetFillHandle().GetHBXFill() : WFillHandle().GetHBXFill();
}

}  // namespace

void ApplyFillPropertiesToStyle(Style& style, const WFillHandle& handle, WFillFlags flags, FOMStyleSheet* sheet) {
    const HBX_FILL& fill = handle.GetHBXFill();
    // Has to come before the first write: in this mode a style that already names a pattern of the
    // same type is left exactly as it is. A named pattern of another type is overwritten.
    if (flags.mask == kUnlessPatternIsNamed && IsPattern(fill.type) && NamedRecord(style).type == fill.type) return;

    LinkFill(Writer{style}, fill);
    if (fill.type == HbxFillType::Fountain) WriteFountain(fill.fountain, style);
    if (fill.type == HbxFillType::PostScript) WritePostScript(fill.postScript, style);
    if (fill.type == HbxFillType::Hatch) WriteHatch(fill.hatch, style);
    if (IsPicturePattern(fill.type)) style.Set(Fill_Name, NamePattern(handle, sheet));
    if (IsTwoColor(fill.type)) {
        // A bitmap that the manager knows is stored by its index. For one it does not find, the
        // index is negative, so the style gets kNamedPattern as its id and the pattern itself
        // under Fill_Name.
        const int index = FOMMonoBmpMgr::GetInst().FindBitmap(fill.monoBitmap.bitmap);
        style.Set(Pattern_Id, index < 0 ? kNamedPattern : index);
        if (index < 0) style.Set(Fill_Name, NamePattern(handle, sheet));
    }
}

std::unique_ptr<WFillHandle> BuildFillFromStyle(const Style& style, FOMStyleSheet* sheet) {
    if (NvxHost::Fails("BuildFillFromStyle")) return nullptr;

    HBX_FILL fill;
    // Sets fill.type, which the steps below depend on.
    LinkFill(Reader{style}, fill);
    if (fill.type == HbxFillType::Fountain) {
        ApplyFillStyleToFountainFill(
            style, fill.fountain,
            sheet ? sheet->GetColorContext() : ColorSystem::ColorContext::GetActiveColorContext());
    }
    // Replaces the whole PostScript record, as ReadPostScript builds it from the style alone.
    if (fill.type == HbxFillType::PostScript) fill.postScript = ReadPostScript(style);
    if (fill.type == HbxFillType::Hatch) ReadHatch(style, fill.hatch);
    // The image and file name are taken over only if the named fill has the same type. Otherwise,
    // say after the type property was changed, they keep their defaults, as an image id is read
    // according to its type.
    if (const HBX_FILL& named = NamedRecord(style); IsPicturePattern(fill.type) && named.type == fill.type) {
        fill.vector.tmpImageId = named.vector.tmpImageId;
        fill.vector.fileName = named.vector.fileName;
    }
    if (IsTwoColor(fill.type)) {
        // The counterpart of the choice in ApplyFillPropertiesToStyle: kNamedPattern leads to the
        // bitmap of the named fill, and another id is an index in the manager.
        const unsigned id = style.Get(Pattern_Id);
        fill.monoBitmap.bitmap = id == kNamedPattern ? NamedRecord(style).monoBitmap.bitmap
                                                     : FOMMonoBmpMgr::GetInst().GetBitmap(static_cast<int>(id));
    }
    return std::make_unique<WFillHandle>(fill);
}

void ApplyFillStyleToFountainFill(const Style& style, HBX_FOUNTAINFILL& fountain,
                                  const ColorSystem::ColorContext& context) {
    LinkFountain(Reader{style}, fountain);
    // Whole turns go first, so 725 degrees is stored as 5 degrees in fine units.
    fountain.angle = NvxMath::Round(std::fmod(style.Get(Fill_Angle), 360) * NvxMath::kFineDegree);
    BuildFountainColorsFromStyle(style, fountain.colors, context);
}

void BuildFountainColorsFromStyle(const Style& style, CLR_FOUNTCOLOR_ARRAY& stops, const ColorSystem::ColorContext&) {
    // Replaces the whole array, rate included, so the rate has to be set after it.
    stops = style.Get(IntermediateColors);
    stops.rateMethod = style.Get(Fountain_Rate_Method);
    // The style holds a fraction: 0.5 becomes half of kFullAcceleration, rounded and kept within
    // 16 bits.
    stops.acceleration = ToInt16(NvxMath::Round(style.Get(Fountain_Rate_Acceleration) * stops.kFullAcceleration));
    // Without stops there is no front or back to write to.
    if (stops.stops.empty()) return;

    // The end colors have properties of their own, which take precedence over the stored stops. An
    // invalid color leaves the color of the stop, but the opacity is taken in either case and held
    // between 0 and 255.
    const auto takeEnd = [&](CLR_FOUNTCOLOR& stop, const Key<CLR_COLORSPEC>& color, const Key<int>& alpha) {
        if (!style.Get(color).IsInvalid()) stop.color = style.Get(color);
        stop.opacity = std::clamp(style.Get(alpha), 0, 255);
    };
    // The back goes first, so with a single stop, which is both ends, the primary color wins.
    takeEnd(stops.stops.back(), SecondaryColor, SecondaryAlpha);
    takeEnd(stops.stops.front(), PrimaryColor, PrimaryAlpha);
    // Comes last, because the style holds its colors unflipped: primary belongs to the front
    // before the turn.
    if (style.Get(Fountain_FlipColor)) stops.Reverse();
}

void ApplyFountainColorsToStyle(const CLR_FOUNTCOLOR_ARRAY& stops, Style& style) {
    // The colors already in the style stay when the record has no stops.
    if (stops.stops.empty()) return;
    CLR_FOUNTCOLOR_ARRAY stored = stops;
    // Undoes the turn made in BuildFountainColorsFromStyle, so that a flipped fill comes through a
    // round trip unchanged. The rate is taken from the turned copy as well, since reading sets it
    // before turning.
    if (style.Get(Fountain_FlipColor)) stored.Reverse();

    style.Set(PrimaryColor, stored.stops.front().color);
    style.Set(PrimaryAlpha, stored.stops.front().opacity);
    style.Set(SecondaryColor, stored.stops.back().color);
    style.Set(SecondaryAlpha, stored.stops.back().opacity);
    style.Set(Fountain_Rate_Method, stored.rateMethod);
    style.Set(Fountain_Rate_Acceleration, stored.acceleration / stored.kFullAcceleration);
    // Has to follow the uses of front() and back(), as the stops are moved out here. The array
    // carries just the stops, and the rate has its own properties above.
    style.Set(IntermediateColors, {std::move(stored.stops)});
}

// Returns 0 for equal stops and 1 for different ones, which gives no order to sort by. A value of
// another type counts as an array without stops, and rate method and acceleration are not
// compared.
int CompareColorArrays(const NvxUtils::Any& a, const NvxUtils::Any& b, bool ignoreColorStyles) {
    const auto stopsOf = [&](const NvxUtils::Any& value) {
        auto stops = NvxUtils::any_cast_or(value, CLR_FOUNTCOLOR_ARRAY()).stops;
        if (ignoreColorStyles) {
            // Works on a copy of the stops, so the references in the caller's values remain.
            for (CLR_FOUNTCOLOR& stop : stops) stop.color.BreakReference();
        }
        return stops;
    };
    return stopsOf(a) != stopsOf(b);
}

}  // namespace NvxFOM
