/*
 * Supplies the Vector4 members that rely on the shared text and hash helpers, and a comparison
 * with a type-erased value, where an empty or differently typed one is simply unequal.
 */
#include "engine/math/Vector4.h"

#include "engine/math/MathText.h"

namespace JexMath {

bool Vector4::Equals(const std::any& other) const {
    const Vector4* value = std::any_cast<Vector4>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Vector4::GetHashCode() const {
    return Detail::WrappingSum(
        {Detail::FloatHash(X), Detail::FloatHash(Y), Detail::FloatHash(Z), Detail::FloatHash(W)});
}

std::string Vector4::ToString() const {
    return "{X:" + Detail::FloatText(X) + " Y:" + Detail::FloatText(Y) + " Z:" + Detail::FloatText(Z) +
           " W:" + Detail::FloatText(W) + "}";
}

}  // namespace JexMath
