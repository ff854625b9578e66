#include <NvxHost/colour/Color.h>

#include <include/core/SkColor.h>

#include "core/Services.h"

namespace {

std::uint8_t ToByte(double fraction) { return std::clamp(NvxMath::Round(fraction * 255), 0, 255); }

SkColor FromInks(const CLR_COLORSPEC& color, double full) {
    const auto paper = [&](int ink) { return std::max(1 - ink / full, 0.0); };
    const double light = paper(color.GetBlack());
    return SkColorSetRGB(ToByte(paper(color.GetCyan()) * light), ToByte(paper(color.GetMagenta()) * light),
                         ToByte(paper(color.GetYellow()) * light));
}

CLR_COLORSPEC ToInks(SkColor rgb, ClrModel model, double full) {
    const int light = std::max({SkColorGetR(rgb), SkColorGetG(rgb), SkColorGetB(rgb)});
    const auto ink = [&](double level, double of) {
        return static_cast<std::uint16_t>(of > 0 ? NvxMath::Round((1 - level / of) * full) : 0);
    };
    return {
        model,
        {ink(SkColorGetR(rgb), light), ink(SkColorGetG(rgb), light), ink(SkColorGetB(rgb), light), ink(light, 255)}};
}

std::uint8_t Luma(SkColor rgb) {
    using namespace ColorSystem;
    return ToByte((kLumaOfRed * SkColorGetR(rgb) + kLumaOfGreen * SkColorGetG(rgb) + kLumaOfBlue * SkColorGetB(rgb)) /
                  255);
}

CLR_COLORSPEC FromRGB(SkColor rgb, ClrModel model) {
    switch (model) {
        case ClrModel::CMYK100: return ToInks(rgb, model, 100);
        case ClrModel::CMYK: return ToInks(rgb, model, 255);
        case ClrModel::Gray: return CLR_COLORSPEC::MakeGRAY(Luma(rgb));
        case ClrModel::HSB: {
            float hsb[3];
            SkColorToHSV(rgb, hsb);
            return CLR_COLORSPEC::MakeHSB(NvxMath::Round(hsb[0]) % 360, ToByte(hsb[1]), ToByte(hsb[2]));
        }
        default: return CLR_COLORSPEC::MakeRGB(SkColorGetR(rgb), SkColorGetG(rgb), SkColorGetB(rgb));
    }
}

}  // namespace

CLR_COLORSPEC CLR_COLORSPEC::MakeSpot(NvxStringT name, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    CLR_COLORSPEC color(ClrModel::Spot, {red, green, blue});
    color.spotName = std::move(name);
    return color;
}

std::uint32_t CLR_COLORSPEC::ToARGB() const {
    const auto byte = [&](int index) { return std::min<unsigned>(components[index], 255); };
    switch (model) {
        case ClrModel::CMYK100: return FromInks(*this, 100);
        case ClrModel::CMYK: return FromInks(*this, 255);
        case ClrModel::Gray: return SkColorSetRGB(byte(0), byte(0), byte(0));
        case ClrModel::RGB:
        case ClrModel::Spot: return SkColorSetRGB(byte(0), byte(1), byte(2));
        case ClrModel::HSB: {
            const float hsb[] = {static_cast<float>(GetHue() % 360), byte(1) / 255.0F, byte(2) / 255.0F};
            return SkHSVToColor(hsb);
        }
        default: return SK_ColorBLACK;
    }
}

namespace ColorSystem {

const ColorContext& ColorContext::GetActiveColorContext() {
    static const ColorContext context(ColorProfile(L"sRGB.icc"), 0);
    return context;
}

const ColorContext& ColorContext::GetDisplayColorContext(int) { return GetActiveColorContext(); }

std::uint32_t ColorContext::Show(const CLR_COLORSPEC& color) const {
    return profile_.IsGray() ? CLR_COLORSPEC::MakeGRAY(Luma(color.ToARGB())).ToARGB() : color.ToARGB();
}

ViewProofSettings* ViewProofSettings::GetActiveViewSettings(const void*) {
    return &NvxHost::Service<ViewProofSettings>();
}

ProofSettings ViewProofSettings::GetSafeActiveProofSettings(const ViewProofSettings* view) {
    return view && view->enabled ? view->proof : ProofSettings();
}

CLR_COLORSPEC ColorConverter::Convert(const CLR_COLORSPEC& color, ClrModel model) const {
    return color.model == model ? color : FromRGB(context_.Show(color), model);
}

CLR_COLORSPEC ColorConverter::ConvertToDisplay(const CLR_COLORSPEC& color) const {
    return FromRGB(proof_.device.Show(FromRGB(context_.Show(color), ClrModel::RGB)), ClrModel::RGB);
}

std::uint32_t ColorConverter::ConvertToDisplayRGB(const CLR_COLORSPEC& color, int) const {
    const CLR_COLORSPEC shown = ConvertToDisplay(color);
    return shown.GetRed() | shown.GetGreen() << 8 | shown.GetBlue() << 16;
}

}  // namespace ColorSystem

void WClrConvert::ConvertColorSpec(CLR_COLORSPEC* out, ClrModel model, const CLR_COLORSPEC* in,
                                   const ColorSystem::ColorContext& context) {
    *out = ColorSystem::ColorConverter(context).Convert(*in, model);
}
