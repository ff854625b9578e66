/*
 * Maps the parameters of the current texture onto a fixed row of control slots and carries edits
 * back into the fill. UpdateTextureParameters reads the attributes from the library and
 * ShowTextureParameters spreads them over the slots; the other way, a setter changes the slot and
 * ApplyTextureParameterValue copies its value into the fill. A parameter's index and its slot can
 * differ, so ParameterIn translates through the attributes, which must belong to the current fill.
 * Locks are the inverse of the randomizable flags that OnRandomize passes on. The macro at the end
 * ties properties numbered from 1 to slots counted from 0.
 */
#include "ResourceText.h"
#include "State.h"

using NvxUtils::Any;
using NvxUtl::FieldText;

namespace {

// UpdateTextureParameters sends these groups to the listeners one string at a time. The numbers
// must match the slots of the macro below, so another slot needs its names added here as well.
constexpr const wchar_t* kParameterNotifications[] = {
    L"TextureParameterName1,TextureParameterName2,TextureParameterName3,TextureParameterName4",
    L"TextureParameterName5,TextureParameterName6,TextureParameterName7,TextureParameterName8",
    L"TextureParameterName9,TextureParameterName10,TextureParameterName11,TextureParameterName12",
    L"TextureParameterUsed1,TextureParameterUsed2,TextureParameterUsed3,TextureParameterUsed4",
    L"TextureParameterUsed5,TextureParameterUsed6,TextureParameterUsed7,TextureParameterUsed8",
    L"TextureParameterUsed9,TextureParameterUsed10,TextureParameterUsed11,TextureParameterUsed12",
    L"TextureParameterLock1,TextureParameterLock2,TextureParameterLock3,TextureParameterLock4",
    L"TextureParameterLock5,TextureParameterLock6,TextureParameterLock7,TextureParameterLock8",
    L"TextureParameterLock9,TextureParameterLock10,TextureParameterLock11,TextureParameterLock12",
    L"TextureParameterType1,TextureParameterType2,TextureParameterType3,TextureParameterType4",
    L"TextureParameterType5,TextureParameterType6,TextureParameterType7,TextureParameterType8",
    L"TextureParameterType9,TextureParameterType10,TextureParameterType11,TextureParameterType12",
    L"TextureParameterMinRange1,TextureParameterMaxRange1,TextureParameterMinRange2,TextureParameterMaxRange2",
    L"TextureParameterMinRange3,TextureParameterMaxRange3,TextureParameterMinRange4,TextureParameterMaxRange4",
    L"TextureParameterMinRange5,TextureParameterMaxRange5,TextureParameterMinRange6,TextureParameterMaxRange6",
    L"TextureParameterMinRange7,TextureParameterMaxRange7,TextureParameterMinRange8,TextureParameterMaxRange8",
    L"TextureParameterMinRange9,TextureParameterMaxRange9,TextureParameterMinRange10,TextureParameterMaxRange10",
    L"TextureParameterMinRange11,TextureParameterMaxRange11,TextureParameterMinRange12,TextureParameterMaxRange12",
    L"TextureParameterValue1,TextureParameterValue2,TextureParameterValue3,TextureParameterValue4",
    L"TextureParameterValue5,TextureParameterValue6,TextureParameterValue7,TextureParameterValue8",
    L"TextureParameterValue9,TextureParameterValue10,TextureParameterValue11,TextureParameterValue12",
    L"TextureColor1,TextureColor2,TextureColor3,TextureColor4,TextureColor5,TextureColor6",
    L"TextureColor7,TextureColor8,TextureColor9,TextureColor10,TextureColor11,TextureColor12",
};

// MulDiv rounds to the nearest whole number: level 128 gives 50.2, stored as 50, and 50 percent
// gives 127.5, which comes back as 128. Level 127 also becomes 50, so a colour can shift slightly
// on its way through a parameter.
std::int16_t ToPercent(int level) { return static_cast<std::uint8_t>(MulDiv(level, 100, 255)); }
std::uint8_t ToLevel(int percent) { return static_cast<std::uint8_t>(MulDiv(percent, 255, 100)); }

/// Nothing for a kind that is no colour.
std::optional<HBX_TXRPARM> ToValue(const CLR_COLORSPEC& color, int kind, const ColorSystem::ColorContext& context) {
    // The colour may come in another model than the parameter's. It is converted first, since the
    // kind of the parameter decides how the components are read later.
    CLR_COLORSPEC c;
    switch (kind) {
        case TextureAttribute::kRGB:
            WClrConvert::ConvertColorSpec(&c, ClrModel::RGB, &color, context);
            return HBX_TXRPARM{ToPercent(c.GetRed()), ToPercent(c.GetGreen()), ToPercent(c.GetBlue())};
        case TextureAttribute::kHSB:
            WClrConvert::ConvertColorSpec(&c, ClrModel::HSB, &color, context);
            // Scaling the hue to percent here alone would change the colour, as UpdateTextureColor
            // takes it back as it is.
            return HBX_TXRPARM{static_cast<std::int16_t>(c.GetHue()), ToPercent(c.GetSaturation()),
                               ToPercent(c.GetBrightness())};
        case TextureAttribute::kCMYK:
            WClrConvert::ConvertColorSpec(&c, ClrModel::CMYK, &color, context);
            return HBX_TXRPARM{ToPercent(c.GetCyan()), ToPercent(c.GetMagenta()), ToPercent(c.GetYellow()),
                               ToPercent(c.GetBlack())};
        default: return std::nullopt;
    }
}

}  // namespace

void FOMUIFillStyleUI::InitTextureColors() {
    for (std::size_t i = 0; i < texture_->slots.size(); ++i) {
        TextureState::Slot& slot = texture_->slots[i];
        // The lambdas hold a reference to the slot, so the slots must stay where they are for as
        // long as the swatches and pickers use them. An ambiguous selection gets an empty colour
        // instead of the slot's.
        slot.swatches = MakeSwatchList(
            [this, &slot] { return GetCurrentTextureFillItemAmbiguous() ? CLR_COLORSPEC() : slot.color; });
        slot.picker = &AddColorPicker([&slot] { return slot.color; },
                                      std::bind_front(&FOMUIFillStyleUI::SetTextureColorSpec, this, i));
    }
}

void FOMUIFillStyleUI::UpdateAllTextureParameters() {
    RenderTextureItems(GetTextureInfo());
    // Both options are applied together, so one left over from another fill would be written into this one.
    texture_->options.ReadFrom(GetTextureInfo());
    // An empty edited never equals an info, so the locks are reset unless the fill is exactly the
    // result of the last edit.
    UpdateTextureParameters(true, texture_->edited != GetTextureInfo());
}

void FOMUIFillStyleUI::UpdateTextureParameters(bool notify, bool resetLocks) {
    TextureState& state = *texture_;
    state.name.Empty();
    state.style.Empty();
    // Cleared first, so that slots the new texture does not use show nothing of the former one.
    // The lock and colour of a slot are not cleared.
    for (TextureState::Slot& slot : state.slots) slot.parameter = {};

    HBX_TXRINFO info = GetTextureInfo();
    if (FieldText(info.library) == kDefaultTextureLibrary) info.library = {};
    // ReadAttributes overwrites the attributes, including the randomizable flags that carry the
    // user's locks, so a copy is kept to put them back.
    const TEXTURE_ATTRIBUTES before = state.attributes;
    if (state.ReadAttributes(info, false)) ShowTextureParameters(info, resetLocks);

    // A reset takes the flags from the library, and ShowTextureParameters has set the locks by
    // them. Otherwise the earlier flags return, to agree with the locks that were left alone.
    if (resetLocks) {
        state.edited.reset();
    } else {
        for (std::size_t k = 0; k < fomui::ParameterCount(info); ++k) {
            state.attributes[k].randomizable = before[k].randomizable;
        }
    }
    if (!notify) return;
    UpdateListeners(
        L"CurrentTextureFillItem,CurrentTextureFillDialogItem,CurrentTextureFillItemAmbiguous,TextureName,TextureStyle,"
        L"CanDeleteTexture");
    for (const wchar_t* names : kParameterNotifications) UpdateListeners(names);
}

void FOMUIFillStyleUI::ShowTextureParameters(const HBX_TXRINFO& info, bool resetLocks) {
    TextureState& state = *texture_;
    state.name = fomui::ShownName(FieldText(info.texture));
    IGLB_UILanguage::GetInst().TranslateName(TXR_GetTranslatableStyleName(FieldText(info.style)), &state.style);
    state.style += L":";

    for (std::size_t k = 0; k < fomui::ParameterCount(info); ++k) {
        const TextureAttribute& attribute = state.attributes[k];
        const auto place = fomui::SlotOf(attribute);
        if (!place) continue;
        TextureState::Slot& slot = state.slots[*place];
        slot.parameter = {.name = fomui::ShownName(FieldText(attribute.name)),
                          .used = attribute.used,
                          .kind = attribute.kind,
                          .minimum = attribute.minimum,
                          .maximum = attribute.maximum,
                          .value = info.parameters[k]};
        // Lock and randomizable are opposites: a parameter that may be randomized starts unlocked.
        if (resetLocks) slot.lock = !attribute.randomizable;
        UpdateTextureColor(slot.color, attribute.kind, info.parameters[k]);
    }
}

void FOMUIFillStyleUI::UpdateTextureColor(CLR_COLORSPEC& color, short kind, const HBX_TXRPARM& value) {
    // A kind that is no colour matches no branch and leaves the colour untouched.
    const auto [first, second, third, fourth] = value;
    if (kind == TextureAttribute::kRGB) {
        // An RGB value of 100, 50 and 0 percent becomes the levels 255, 128 and 0.
        color = CLR_COLORSPEC::MakeRGB(ToLevel(first), ToLevel(second), ToLevel(third));
    } else if (kind == TextureAttribute::kHSB) {
        // The hue is stored as the colour library gave it, and so goes back unscaled.
        color = CLR_COLORSPEC::MakeHSB(static_cast<std::uint16_t>(first), ToLevel(second), ToLevel(third));
    } else if (kind == TextureAttribute::kCMYK) {
        color = CLR_COLORSPEC::MakeCMYK(ToLevel(first), ToLevel(second), ToLevel(third), ToLevel(fourth));
    }
}

void FOMUIFillStyleUI::ApplyTextureParameterValue(int slot) {
    HBX_TXRINFO info = GetTextureInfo();
    // The texture may have no parameter in this slot, and then nothing is written. The value comes
    // from the slot, so callers store it there first.
    const auto k = texture_->ParameterIn(slot, info);
    if (!k) return;
    info.parameters[*k] = texture_->slots[slot].parameter.value;
    ApplyTextureEdit(info);
    NotifyTextureItems();
}

void FOMUIFillStyleUI::ApplyLockState(std::size_t slot) {
    // The lock reaches the attributes but not the fill, whose values stay as they are until the
    // next randomizing reads the flags.
    if (const auto k = texture_->ParameterIn(slot, GetTextureInfo())) {
        texture_->attributes[*k].randomizable = !texture_->slots[slot].lock;
    }
}

void FOMUIFillStyleUI::SetTextureColor(std::size_t slot, const CLR_COLORSPEC& color) {
    const auto k = texture_->ParameterIn(slot, GetTextureInfo());
    if (!k) return;
    const short kind = texture_->attributes[*k].kind;
    const auto value = ToValue(color, kind, GetColorContext());
    // ToValue gives nothing for a parameter that is a number, which a colour must not overwrite.
    if (!value) return;
    texture_->slots[slot].parameter.value = *value;
    // The colour is rebuilt from the rounded value, so the control shows what the fill holds: a
    // red level of 127 is stored as 50 percent and shown as 128.
    UpdateTextureColor(texture_->slots[slot].color, kind, *value);
    ApplyTextureParameterValue(static_cast<int>(slot));
}

void FOMUIFillStyleUI::OnRandomize() {
    HBX_TXRINFO info = GetTextureInfo();
    fomui::RandomizeParameters(info, texture_->attributes);
    // Applied before the update, which reads the info of the fill anew. Passing false below keeps
    // the locks that the user has set.
    ApplyTextureEdit(info);
    UpdateTextureParameters(true, false);
}

void FOMUIFillStyleUI::SetTextureParameterValue(std::size_t slot, int value) {
    // A number uses just the first component. The reference points into the slot, so what is
    // assigned below is what ApplyTextureParameterValue then picks up.
    std::int16_t& number = texture_->slots[slot].parameter.value[0];
    if (value == number) return;
    number = static_cast<std::int16_t>(value);
    ApplyTextureParameterValue(static_cast<int>(slot));
    UpdateListeners(L"TextureParameterValue" + std::to_wstring(slot + 1));
}

void FOMUIFillStyleUI::SetTextureParameterLock(std::size_t slot, int lock) {
    if (std::exchange(texture_->slots[slot].lock, lock) == lock) return;
    ApplyLockState(slot);
    UpdateListeners(L"TextureParameterLock" + std::to_wstring(slot + 1));
}

void FOMUIFillStyleUI::SetTextureColorSpec(std::size_t slot, const Any& value) {
    const auto color = fomui::ColorOtherThan(texture_->slots[slot].color, value);
    // Nothing comes back when the value brings no other colour, and the fill is then neither
    // rewritten nor announced.
    if (!color) return;
    SetTextureColor(slot, *color);
    UpdateListeners(L"TextureColor" + std::to_wstring(slot + 1));
}

using Editor = FOMUIFillStyleUI;

// clang-format off
#define DEFINE_SLOT(n)                                                                                               \
    NvxStringT Editor::GetTextureParameterName##n() const { return texture_->slots[(n) - 1].parameter.name; }        \
    int Editor::GetTextureParameterUsed##n() const { return texture_->slots[(n) - 1].parameter.used; }               \
    int Editor::GetTextureParameterType##n() const { return texture_->slots[(n) - 1].parameter.kind; }               \
    double Editor::GetTextureParameterMinRange##n() const { return texture_->slots[(n) - 1].parameter.minimum; }     \
    double Editor::GetTextureParameterMaxRange##n() const { return texture_->slots[(n) - 1].parameter.maximum; }     \
    int Editor::GetTextureParameterValue##n() const { return texture_->slots[(n) - 1].parameter.value[0]; }          \
    void Editor::SetTextureParameterValue##n(const int& value) { SetTextureParameterValue((n) - 1, value); }         \
    int Editor::GetTextureParameterLock##n() const { return texture_->slots[(n) - 1].lock; }                         \
    void Editor::SetTextureParameterLock##n(const int& lock) { SetTextureParameterLock((n) - 1, lock); }             \
    Any Editor::GetTextureColor##n##Spec() const { return Any(texture_->slots[(n) - 1].color); }                     \
    void Editor::SetTextureColor##n##Spec(const Any& value) { SetTextureColorSpec((n) - 1, value); }                 \
    Framework::ImageList Editor::GetTextureColor##n##ImageList() const { return texture_->slots[(n) - 1].swatches; } \
    Any Editor::GetTextureColor##n##SelectionContextAsAny() const {                                                  \
        return texture_->slots[(n) - 1].picker->GetDataContextAsAny();                                               \
    }
// clang-format on

FOMUI_FOR_EACH_TEXTURE_SLOT(DEFINE_SLOT)
