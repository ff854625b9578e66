/*
 * Holds the texture styles and turns a texture's description into a shader. A style pairs a list
 * of parameters with a piece of shader code that reads them by position as `v[0]`, `v[1]` and so
 * on. To make a shader, the style is looked up by name, its code is compiled behind the shared
 * noise functions, and the parameters are converted to one four-part uniform each. Compiled
 * effects are kept, so that a change of values alone needs no new compilation.
 */
#include "textures/TextureStyles.h"

#include <include/core/SkData.h>
#include <include/effects/SkRuntimeEffect.h>

#include <map>
#include <stdexcept>

#include "core/Services.h"
#include "textures/TexturePainter.h"

namespace NvxHost {
namespace {

using enum TextureAttribute::Kind;

// Value noise whose lattice repeats with the tile. Parameter 0 of every style is the seed.
constexpr std::string_view kPrelude = R"(
    uniform float4 v[12];
    float random(float2 cell) {
        float3 q = fract((cell.xyx + float3(17, 59, 113) * (v[0].x + 1)) * 0.1031);
        q += dot(q, q.yzx + 33.33);
        return fract((q.x + q.y) * q.z);
    }
    float noise(float2 p, float cells) {
        float2 at = floor(p * cells);
        float2 a = mod(at, cells);
        float2 b = mod(at + 1, cells);
        float2 t = smoothstep(0.0, 1.0, p * cells - at);
        return mix(mix(random(a), random(float2(b.x, a.y)), t.x), mix(random(float2(a.x, b.y)), random(b), t.x), t.y);
    }
    float turbulence(float2 p, float cells) {
        return (8 * noise(p, cells) + 4 * noise(p, 2 * cells) + 2 * noise(p, 4 * cells) + noise(p, 8 * cells)) / 15;
    }
)";

// A type of its own, because Service is asked for by type. The keys are views, so the text of a
// style's name has to outlive its entry.
struct DefinedStyles : std::map<std::wstring_view, TextureStyle> {};

// A number lands in the first part of the uniform, which the programs read as `v[i].x`, and the
// other parts stay 0. Colours are converted to RGB whatever their kind, so a program can mix them
// freely.
SkColor4f ToUniform(const TextureStyle::Parameter& parameter, const HBX_TXRPARM& value) {
    if (parameter.kind == kNumber) return {static_cast<float>(HoldInRange(value[0], parameter))};

    // Maps a percentage to a byte, with values outside 0 to 100 held at the ends. MulDiv rounds to
    // the nearest, so 50 gives 128.
    const auto level = [&](int component) {
        return static_cast<std::uint8_t>(MulDiv(std::clamp<int>(value[component], 0, 100), 255, 100));
    };
    CLR_COLORSPEC color = CLR_COLORSPEC::MakeRGB(level(0), level(1), level(2));
    // The hue is in degrees and must bypass `level`, which would cut 150 down to 100 and then
    // scale it.
    if (parameter.kind == kHSB)
        color = CLR_COLORSPEC::MakeHSB(static_cast<std::uint16_t>(value[0]), level(1), level(2));
    if (parameter.kind == kCMYK) color = CLR_COLORSPEC::MakeCMYK(level(0), level(1), level(2), level(3));
    return SkColor4f::FromColor(color.ToARGB());
}

// Keyed by the program's text rather than the style's name, so a style defined anew with other
// code gets a new effect, and styles with the same code share one. `effect` refers to the slot in
// the map, so assigning it stores it. Code that does not compile leaves null there and is tried
// again at the next call.
sk_sp<SkRuntimeEffect> EffectOf(const TextureStyle& style) {
    static std::map<std::string, sk_sp<SkRuntimeEffect>> effects;
    sk_sp<SkRuntimeEffect>& effect = effects[std::string(style.program)];
    if (!effect) {
        const std::string source =
            std::string(kPrelude).append("half4 main(float2 p) {").append(style.program).append("}");
        effect = SkRuntimeEffect::MakeForShader(SkString(source)).effect;
    }
    return effect;
}

}  // namespace

const std::vector<TextureStyle>& TextureStyles() {
    constexpr TextureStyle::Parameter kSeed{L"Variation", kNumber, {7}, 0, 999};
    // The order of a style's parameters is fixed in two places: its program refers to them by
    // index, and stored textures number their entries the same way. The vector does not change
    // once built, so pointers into it stay valid.
    static const std::vector<TextureStyle> styles = {
        {L"clouds",
         {kSeed,
          {L"Detail", kNumber, {4}, 1, 12},
          {L"Cover %", kNumber, {50}, 0, 100, false},
          {L"Sky", kRGB, {20, 48, 86}},
          {L"Cloud", kRGB, {100, 100, 100}}},
         "float n = turbulence(p, v[1].x) + (v[2].x - 50) / 100;"
         "return mix(v[3], v[4], smoothstep(0.35, 0.75, n));"},
        {L"marble",
         {kSeed,
          {L"Veins", kNumber, {3}, 1, 10},
          {L"Swirl %", kNumber, {55}},
          {L"Stone", kHSB, {40, 8, 96}},
          {L"Vein", kHSB, {25, 30, 35}}},
         "float wave = sin(3.14159 * ((p.x + p.y) * v[1].x + turbulence(p, 4) * v[2].x / 16));"
         "return mix(v[4], v[3], pow(abs(wave), 0.4));"},
        {L"rings",
         {kSeed,
          {L"Rings", kNumber, {9}, 1, 30},
          {L"Knots %", kNumber, {40}},
          {L"Early wood", kCMYK, {0, 22, 52, 8}},
          {L"Late wood", kCMYK, {0, 48, 78, 48}}},
         "float ring = fract(p.x * v[1].x + noise(p, 3) * v[2].x / 20 + noise(p, 24) / 12);"
         "return mix(v[3], v[4], ring * ring);"},
        {L"weave",
         {kSeed,
          {L"Threads", kNumber, {6}, 1, 32},
          {L"Shadow %", kNumber, {45}},
          {L"Light", kNumber, {0}, -50, 50},
          {L"Warp", kRGB, {16, 28, 55}},
          {L"Weft", kCMYK, {8, 4, 16, 4}}},
         "float2 at = p * 2 * v[1].x;"
         "bool warp = mod(floor(at.x) + floor(at.y), 2) < 1;"
         "float across = abs(2 * fract(warp ? at.x : at.y) - 1);"
         "float shade = (1 - across * across * v[2].x / 100) * (0.85 + 0.15 * noise(p, 48));"
         "return half4(saturate((warp ? v[4] : v[5]).rgb * shade + v[3].x / 100), 1);"},
    };
    return styles;
}

const TextureStyle* FindTextureStyle(std::wstring_view name) {
    // Defined styles are searched first, so one named "clouds" hides the built-in style here,
    // though TextureStyles still lists the built-in one.
    const auto& defined = Service<DefinedStyles>();
    if (const auto found = defined.find(name); found != defined.end()) return &found->second;

    const auto& styles = TextureStyles();
    const auto found =
        std::find_if(styles.begin(), styles.end(), [&](const auto& style) { return style.name == name; });
    return found == styles.end() ? nullptr : &*found;
}

sk_sp<SkShader> MakeTextureShader(const HBX_TXRINFO& info) {
    const TextureStyle* style = FindTextureStyle(NvxUtl::FieldText(info.style));
    const sk_sp<SkRuntimeEffect> effect = style ? EffectOf(*style) : nullptr;
    if (!effect) return nullptr;

    // Slots beyond the style's parameters stay zero. Skia wants the data to be exactly as large as
    // the program's uniforms, so kMaxParameters and the 12 in kPrelude must change together.
    std::array<SkColor4f, HBX_TXRINFO::kMaxParameters> values{};
    for (std::size_t i = 0; i < style->parameters.size(); ++i) {
        const TextureStyle::Parameter& parameter = style->parameters[i];
        values[i] = ToUniform(parameter, i < info.parameterCount ? info.parameters[i] : parameter.initial);
    }
    return effect->makeShader(SkData::MakeWithCopy(values.data(), sizeof values), {});
}

}  // namespace NvxHost

void NvxHarness::DefineTextureStyle(TextureStyle style) {
    // Arrays of kMaxParameters elements are indexed by a style's parameter count without further
    // checks, so a longer list has to be refused before it is stored.
    if (style.parameters.size() > HBX_TXRINFO::kMaxParameters) throw std::length_error("too many texture parameters");
    const std::wstring_view name = style.name;
    NvxHost::Service<NvxHost::DefinedStyles>()[name] = std::move(style);
}
