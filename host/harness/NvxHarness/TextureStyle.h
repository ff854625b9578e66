#pragma once

#include <NvxHost/textures/TextureService.h>

#include <optional>
#include <string_view>
#include <vector>

namespace NvxHarness {

/// A procedure that makes textures. It does not own its texts.
struct TextureStyle {
    /// What a parameter's record says of it, whether or not that makes sense.
    struct Layout {
        std::uint16_t row;
        std::uint16_t column;
        std::uint16_t componentCount;
    };

    struct Parameter {
        std::wstring_view name;
        TextureAttribute::Kind kind;
        HBX_TXRPARM initial;
        std::int16_t minimum = 0;
        std::int16_t maximum = 100;
        bool randomizable = true;
        /// Without one, numbers fill the first column and colours the second.
        std::optional<Layout> layout;
    };

    std::wstring_view name;
    std::vector<Parameter> parameters;
    /// The body of an SkSL function from the point `p` of the unit square to a colour. `v[i]` is parameter i: a number
    /// in `x`, or a colour.
    std::string_view program;
};

/// Makes a style known for this run of the host. Throws std::length_error for more than twelve parameters.
NVX_API void DefineTextureStyle(TextureStyle style);

}  // namespace NvxHarness
