#pragma once
// The one way floats become integers: toward zero, saturating at the type's limits, NaN to 0.
// A plain cast of a huge or NaN float is undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Jexora {

template <typename Int = int>
constexpr Int TruncateToInt(double value) {
    if (value != value) return 0;  // NaN
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

/// The low byte of the truncated value, as colour channels wrap.
constexpr std::uint8_t TruncateToByte(double value) {
    return static_cast<std::uint8_t>(TruncateToInt<std::int64_t>(value) & 0xFF);
}

}  // namespace Jexora
