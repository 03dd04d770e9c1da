#pragma once
// Number text and hashing shared by the math value types.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace JexMath::Detail {

/// The shortest text that reads back as the same float; non-finite values are spelled out as
/// "NaN", "Infinity" and "-Infinity" so that text forms stay readable.
inline std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

/// A hash that agrees with float equality: 0 and -0 hash alike.
inline std::int32_t FloatHash(float value) {
    if (value == 0.0f) return 0;
    return std::bit_cast<std::int32_t>(value);
}

/// Sums hash codes with 32-bit wrapping, which plain int addition would not allow.
inline std::int32_t WrappingSum(std::initializer_list<std::int32_t> values) {
    std::uint32_t sum = 0;
    for (std::int32_t v : values) sum += static_cast<std::uint32_t>(v);
    return static_cast<std::int32_t>(sum);
}

}  // namespace JexMath::Detail
