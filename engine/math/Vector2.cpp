/*
 * Holds the Vector2 members that need the full Matrix type or the shared text and hash helpers.
 */
#include "engine/math/Vector2.h"

#include "engine/math/MathText.h"
#include "engine/math/Matrix.h"

namespace JexMath {

Vector2 Vector2::Transform(const Vector2& position, const Matrix& matrix) {
    // The point counts as (X, Y, 0, 1), so row 4 is added unscaled: (1, 2) under an identity
    // matrix with M41 = 5 gives (6, 2).
    return Vector2(position.X * matrix.M11 + position.Y * matrix.M21 + matrix.M41,
                   position.X * matrix.M12 + position.Y * matrix.M22 + matrix.M42);
}

void Vector2::Transform(const Vector2& position, const Matrix& matrix, Vector2& result) {
    result = Transform(position, matrix);
}

bool Vector2::Equals(const std::any& other) const {
    const Vector2* value = std::any_cast<Vector2>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Vector2::GetHashCode() const { return Detail::WrappingSum({Detail::FloatHash(X), Detail::FloatHash(Y)}); }

std::string Vector2::ToString() const { return "{X:" + Detail::FloatText(X) + " Y:" + Detail::FloatText(Y) + "}"; }

}  // namespace JexMath
