#pragma once
#include <string_view>

#include "engine/math/Matrix.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "platform/Graphics.h"

namespace Jexora {

/// A packaged material found by name, with its shader parameters set from the math types.
class JexShader {
public:
    /// The loaded material itself, not a copy; throws LookupError for an unknown name.
    explicit JexShader(std::string_view name);

    Platform::MaterialId Material = 0;

    /// An integer parameter, 1 for true and 0 for false.
    void SetValue(std::string_view name, bool value);
    void SetValue(std::string_view name, int value);
    void SetValue(std::string_view name, float value);
    /// A 4-vector (X, Y, 0, 0).
    void SetValue(std::string_view name, JexMath::Vector2 value);
    /// A 4-vector (X, Y, Z, 0).
    void SetValue(std::string_view name, JexMath::Vector3 value);
    void SetValue(std::string_view name, JexMath::Vector4 value);
    void SetValue(std::string_view name, const JexMath::Matrix& value);
};

}  // namespace Jexora
