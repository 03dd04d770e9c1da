#pragma once

namespace JexMath {

/// Scalar interpolation.
class MathHelper {
public:
    MathHelper() = delete;

    /// Not clamped: an amount outside [0, 1] extrapolates.
    static constexpr float Lerp(float value1, float value2, float amount) {
        return value1 + (value2 - value1) * amount;
    }
};

}  // namespace JexMath
