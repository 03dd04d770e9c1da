/*
 * Holds the Vector3 members that need the full Matrix type, the truncation helper or the text
 * helper.
 */
#include "engine/math/Vector3.h"

#include "engine/core/Truncate.h"
#include "engine/math/MathText.h"
#include "engine/math/Matrix.h"

namespace JexMath {

Vector3 Vector3::Transform(const Vector3& p, const Matrix& m) {
    return Vector3(p.X * m.M11 + p.Y * m.M21 + p.Z * m.M31 + m.M41, p.X * m.M12 + p.Y * m.M22 + p.Z * m.M32 + m.M42,
                   p.X * m.M13 + p.Y * m.M23 + p.Z * m.M33 + m.M43);
}

void Vector3::Transform(const Vector3& position, const Matrix& matrix, Vector3& result) {
    result = Transform(position, matrix);
}

// Row 4 is left out, so moving the matrix's origin does not change a direction. The result is not
// rescaled: a matrix that scales by 2 doubles the length.
Vector3 Vector3::TransformNormal(const Vector3& n, const Matrix& m) {
    return Vector3(n.X * m.M11 + n.Y * m.M21 + n.Z * m.M31, n.X * m.M12 + n.Y * m.M22 + n.Z * m.M32,
                   n.X * m.M13 + n.Y * m.M23 + n.Z * m.M33);
}

void Vector3::TransformNormal(const Vector3& normal, const Matrix& matrix, Vector3& result) {
    result = TransformNormal(normal, matrix);
}

bool Vector3::Equals(const std::any& other) const {
    const Vector3* value = std::any_cast<Vector3>(&other);
    return value != nullptr && Equals(*value);
}

// Only the sum counts, so different vectors often share a hash: (1, 2, 3) and (3, 2, 1) both sum
// to 6.
std::int32_t Vector3::GetHashCode() const { return Jexora::TruncateToInt<std::int32_t>(X + Y + Z); }

std::string Vector3::ToString() const {
    return "{X:" + Detail::FloatText(X) + " Y:" + Detail::FloatText(Y) + " Z:" + Detail::FloatText(Z) + "}";
}

}  // namespace JexMath
