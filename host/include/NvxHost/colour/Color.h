#pragma once

#include <Nvx/String.h>
#include <NvxHost/painter/WindowPainter.h>

#include <array>
#include <compare>
#include <cstdint>

enum class ClrModel : std::uint16_t {
    Invalid = 0,
    /// Inks in percent.
    CMYK100 = 2,
    /// Inks from 0 to 255.
    CMYK = 3,
    RGB = 5,
    /// Hue in degrees, saturation and brightness from 0 to 255.
    HSB = 6,
    /// 0 is black, 255 white.
    Gray = 9,
    /// A named ink, with the RGB that stands for it on a screen.
    Spot = 25,
};

/// A colour in one model; invalid by default. The component getters read the colour as it is stored.
struct NVX_API CLR_COLORSPEC {
    ClrModel model = ClrModel::Invalid;
    std::array<std::uint16_t, 4> components{};
    NvxStringT spotName;
    /// The colour style that the colour was taken from, if any.
    NvxStringT styleName;

    CLR_COLORSPEC() = default;
    CLR_COLORSPEC(ClrModel inModel, std::array<std::uint16_t, 4> values) : model(inModel), components(values) {}
    explicit CLR_COLORSPEC(const Framework::Theme::ARGB& color)
        : CLR_COLORSPEC(MakeRGB(color.red, color.green, color.blue)) {}

    static CLR_COLORSPEC MakeInvalid() { return {}; }
    static CLR_COLORSPEC MakeRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {ClrModel::RGB, {red, green, blue}};
    }
    static CLR_COLORSPEC MakeHSB(std::uint16_t hue, std::uint8_t saturation, std::uint8_t brightness) {
        return {ClrModel::HSB, {hue, saturation, brightness}};
    }
    static CLR_COLORSPEC MakeCMYK(std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow, std::uint8_t black) {
        return {ClrModel::CMYK, {cyan, magenta, yellow, black}};
    }
    /// The older form, which counts the inks in percent.
    static void MakeCMYK(CLR_COLORSPEC& color, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow,
                         std::uint8_t black) {
        color = {ClrModel::CMYK100, {cyan, magenta, yellow, black}};
    }
    static CLR_COLORSPEC MakeGRAY(std::uint8_t level) { return {ClrModel::Gray, {level}}; }
    static CLR_COLORSPEC MakeSpot(NvxStringT name, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    bool IsInvalid() const { return model == ClrModel::Invalid; }
    bool IsSpot() const { return model == ClrModel::Spot; }
    /// Detaches the colour from its colour style.
    void BreakReference() { styleName.Empty(); }

    int GetRed() const { return components[0]; }
    int GetGreen() const { return components[1]; }
    int GetBlue() const { return components[2]; }
    int GetHue() const { return components[0]; }
    int GetSaturation() const { return components[1]; }
    int GetBrightness() const { return components[2]; }
    int GetCyan() const { return components[0]; }
    int GetMagenta() const { return components[1]; }
    int GetYellow() const { return components[2]; }
    int GetBlack() const { return components[3]; }
    int GetGray() const { return components[0]; }

    /// How the colour looks, as opaque 0xAARRGGBB. An invalid colour looks black.
    std::uint32_t ToARGB() const;

    auto operator<=>(const CLR_COLORSPEC&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit
};

/// The halftone screen of a PostScript device.
struct NVX_API CLR_SCREENSPEC {
    /// 0 is the device's own screen.
    std::int32_t spotFunction = 0;
    /// Lines per inch.
    std::int32_t frequency = 60;
    /// Millionths of a degree.
    std::int32_t angle = 45'000'000;
    std::int32_t flags = 0;

    auto operator<=>(const CLR_SCREENSPEC&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit
};

namespace ColorSystem {

/// What each primary adds to the lightness of a colour.
inline constexpr float kLumaOfRed = 0.299F;
inline constexpr float kLumaOfGreen = 0.587F;
inline constexpr float kLumaOfBlue = 0.114F;

/// A colour space, named by its file. Those whose name starts with "Gray" are grey; all others are taken as sRGB.
class NVX_API ColorProfile {
public:
    explicit ColorProfile(NvxStringT fileName = {}) : fileName_(std::move(fileName)) {}

    bool IsGray() const { return fileName_.GetView().starts_with(L"Gray"); }
    bool operator==(const ColorProfile&) const = default;

private:
    NvxStringT fileName_;
};

/// The space in which colours are meant.
class NVX_API ColorContext {
public:
    ColorContext() = default;
    ColorContext(ColorProfile profile, int intent) : profile_(std::move(profile)), intent_(intent) {}

    /// That of the active document, and that of a display.
    static const ColorContext& GetActiveColorContext();
    static const ColorContext& GetDisplayColorContext(int display);

    /// How `color` looks in this context, as opaque 0xAARRGGBB.
    std::uint32_t Show(const CLR_COLORSPEC& color) const;

    bool operator==(const ColorContext&) const = default;

private:
    ColorProfile profile_;
    int intent_ = 0;
};

/// The device that a view imitates; the default imitates none.
struct ProofSettings {
    ColorContext device;
};

class NVX_API ViewProofSettings {
public:
    /// Those of the active view, which the host may change.
    static ViewProofSettings* GetActiveViewSettings(const void* document);
    /// The settings in force; the default ones for null or while proofing is off.
    static ProofSettings GetSafeActiveProofSettings(const ViewProofSettings* view);

    bool enabled = false;
    ProofSettings proof;
};

class NVX_API ColorConverter {
public:
    explicit ColorConverter(ColorContext context, ProofSettings proof = {})
        : context_(std::move(context)), proof_(std::move(proof)) {}

    /// A colour that is in `model` already stays as it is.
    CLR_COLORSPEC Convert(const CLR_COLORSPEC& color, ClrModel model) const;
    /// The colour as the display shows it, in RGB.
    CLR_COLORSPEC ConvertToDisplay(const CLR_COLORSPEC& color) const;
    /// The same with red in the lowest byte, then green and blue.
    std::uint32_t ConvertToDisplayRGB(const CLR_COLORSPEC& color, int display) const;

private:
    ColorContext context_;
    ProofSettings proof_;
};

struct DisplayColorConverter {
    static ColorConverter Create(const ColorContext& context, const ProofSettings& proof) {
        return ColorConverter(context, proof);
    }
};

}  // namespace ColorSystem

namespace WClrConvert {

NVX_API void ConvertColorSpec(CLR_COLORSPEC* out, ClrModel model, const CLR_COLORSPEC* in,
                              const ColorSystem::ColorContext& context);

}  // namespace WClrConvert
