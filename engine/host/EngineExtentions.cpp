/*
 * Copies matrices and forwards products; the translation in M41 to M43 lands at indices 12 to 14.
 */
#include "engine/host/EngineExtentions.h"

namespace Jexora {

Platform::Matrix4 EngineExtentions::ToEngineMatrix(const JexMath::Matrix& m) {
    return {m.M11, m.M12, m.M13, m.M14, m.M21, m.M22, m.M23, m.M24,
            m.M31, m.M32, m.M33, m.M34, m.M41, m.M42, m.M43, m.M44};
}

Platform::Matrix4 EngineExtentions::Multiply(const Platform::Matrix4& a, const Platform::Matrix4& b) {
    return Platform::Multiply(a, b);
}

}  // namespace Jexora
