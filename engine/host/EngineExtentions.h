#pragma once
#include <string>

#include "engine/math/Matrix.h"
#include "engine/math/Vector3.h"
#include "platform/Graphics.h"

namespace Jexora {

/// Conversions from the math library's types to the platform's, and the platform matrix product.
class EngineExtentions {
public:
    /// The same sixteen values in the same order: the math library's row-vector matrix read column
    /// by column is the same transform for the platform's column vectors.
    static Platform::Matrix4 ToEngineMatrix(const JexMath::Matrix& matrix);
    /// a x b for the platform's column vectors: b acts first.
    static Platform::Matrix4 Multiply(const Platform::Matrix4& a, const Platform::Matrix4& b);
    static Platform::Float3 ToEngineVector3(JexMath::Vector3 vector) { return {vector.X, vector.Y, vector.Z}; }
    /// Empties the text and gives back its memory.
    static void Clear(std::string& text) {
        text.clear();
        text.shrink_to_fit();
    }
};

}  // namespace Jexora
