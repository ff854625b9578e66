#pragma once

#include <NvxHost/textures/TextureService.h>

#include <string_view>
#include <vector>

namespace NvxHost {

/// A procedure that makes textures.
struct TextureStyle {
    struct Parameter {
        std::wstring_view name;
        TextureAttribute::Kind kind;
        HBX_TXRPARM initial;
        std::int16_t minimum = 0;
        std::int16_t maximum = 100;
        bool randomizable = true;

        std::uint16_t ComponentCount() const {
            return kind == TextureAttribute::kNumber ? 1 : kind == TextureAttribute::kCMYK ? 4 : 3;
        }
    };

    std::wstring_view name;
    std::vector<Parameter> parameters;
    /// The body of an SkSL function from the point `p` of the unit square to a colour. `v[i]` is parameter i: a number
    /// in `x`, or a colour.
    std::string_view program;
};

const std::vector<TextureStyle>& TextureStyles();
/// Null for an unknown name.
const TextureStyle* FindTextureStyle(std::wstring_view name);

}  // namespace NvxHost
