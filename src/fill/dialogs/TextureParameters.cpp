/*
 * Holds the counts and positions found in texture records within the arrays they index, and draws
 * random parameter values on top of that. RandomizeParameters relies on these checks for its
 * loops.
 */
#include "TextureParameters.h"

#include <cstdlib>
#include <ctime>

namespace fomui {
namespace {

constexpr std::size_t kRows = 6;
constexpr std::size_t kColumns = HBX_TXRINFO::kMaxParameters / kRows;
// The most that every platform's generator can give.
constexpr int kLargestDraw = 0x7FFF;

}  // namespace

std::size_t ParameterCount(const HBX_TXRINFO& info) {
    return std::min<std::size_t>(info.parameterCount, HBX_TXRINFO::kMaxParameters);
}

std::size_t ComponentCount(const TextureAttribute& attribute) {
    return std::min<std::size_t>(attribute.componentCount, std::tuple_size_v<HBX_TXRPARM>);
}

std::optional<std::size_t> SlotOf(const TextureAttribute& attribute) {
    if (!attribute.used || attribute.row >= kRows || attribute.column >= kColumns) return std::nullopt;
    // Slots run down the first column, then the second: row 2 of column 1 is 2 + 6 * 1 = slot 8.
    return attribute.row + kRows * attribute.column;
}

void RandomizeParameters(HBX_TXRINFO& info, const TEXTURE_ATTRIBUTES& attributes) {
    std::srand(static_cast<unsigned>(std::clock()));
    for (std::size_t k = 0; k < ParameterCount(info); ++k) {
        const TextureAttribute& attribute = attributes[k];
        // Both ends belong to the range. A maximum below the minimum gives less than 1 and is
        // skipped below, which also keeps the remainder from dividing by zero.
        const int choices = attribute.maximum - attribute.minimum + 1;
        if (!attribute.randomizable || !SlotOf(attribute) || choices < 1) continue;
        for (std::size_t c = ComponentCount(attribute); c-- > 0;) {
            // With a range of 10 to 19 there are 10 choices, and a draw of 25 gives 10 + 25 % 10 =
            // 15.
            info.parameters[k][c] =
                static_cast<std::int16_t>(attribute.minimum + (std::rand() & kLargestDraw) % choices);
        }
    }
}

}  // namespace fomui
