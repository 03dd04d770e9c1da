#pragma once
#include <cstdint>

namespace JexMath {

/// Flips applied when a sprite is drawn; the two flags combine.
enum class SpriteEffects : std::int32_t { None = 0, FlipHorizontally = 1, FlipVertically = 2 };

constexpr SpriteEffects operator|(SpriteEffects a, SpriteEffects b) {
    return static_cast<SpriteEffects>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr SpriteEffects operator&(SpriteEffects a, SpriteEffects b) {
    return static_cast<SpriteEffects>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(SpriteEffects value, SpriteEffects flag) { return (value & flag) == flag; }

}  // namespace JexMath
