#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace NvxMath {

/// Truncates toward zero. Values beyond 32 bits saturate, and not-a-number gives 0.
inline std::int32_t Truncate(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Rounds halves away from zero, and saturates as Truncate does.
inline std::int32_t Round(double value) { return Truncate(value < 0 ? value - 0.5 : value + 0.5); }

/// The 32-bit number nearest to `value`.
constexpr std::int32_t Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace NvxMath

/// value x numerator / denominator, halves away from zero; -1 when the denominator is 0.
inline std::int32_t MulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    return denominator ? NvxMath::Round(static_cast<double>(value) * numerator / denominator) : -1;
}
