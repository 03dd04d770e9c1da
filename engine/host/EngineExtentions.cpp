#include "engine/host/EngineExtentions.h"

namespace Jexora {

Platform::Matrix4 EngineExtentions::ToEngineMatrix(const JexMath::Matrix& m) {
    return {m.M11, m.M12, m.M13, m.M14, m.M21, m.M22, m.M23, m.M24,
            m.M31, m.M32, m.M33, m.M34, m.M41, m.M42, m.M43, m.M44};
}

Platform::Matrix4 EngineExtentions::Multiply(const Platform::Matrix4& a, const Platform::Matrix4& b) {
    Platform::Matrix4 m{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            m[column * 4 + row] = sum;
        }
    return m;
}

}  // namespace Jexora
