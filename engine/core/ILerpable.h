#pragma once
#include <concepts>

namespace Jexora {

/// A value that blends towards another value of its kind (JexColor is one).
template <typename T>
concept ILerpable = requires(const T value, const T end, float lerp) {
    { value.LerpTo(end, lerp) } -> std::convertible_to<T>;
};

}  // namespace Jexora
