#pragma once

#include <NvxHarness/TextureStyle.h>

namespace NvxHost {

using NvxHarness::TextureStyle;

/// The built-in styles.
const std::vector<TextureStyle>& TextureStyles();
/// Null for an unknown name.
const TextureStyle* FindTextureStyle(std::wstring_view name);

/// How many components a value of that kind has.
constexpr std::uint16_t ComponentCount(TextureAttribute::Kind kind) {
    return kind == TextureAttribute::kNumber ? 1 : kind == TextureAttribute::kCMYK ? 4 : 3;
}

/// A range whose maximum is below its minimum holds nothing back.
constexpr std::int16_t HoldInRange(std::int16_t value, const TextureStyle::Parameter& parameter) {
    return parameter.maximum < parameter.minimum ? value : std::clamp(value, parameter.minimum, parameter.maximum);
}

}  // namespace NvxHost
