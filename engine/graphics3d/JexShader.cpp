/*
 * Looks up a material by name once, then forwards each parameter write to the graphics platform
 * under that material's id. No values are kept here, and since the material is not a copy, a value
 * set through one JexShader shows wherever else that material is used.
 */
#include "engine/graphics3d/JexShader.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/host/EngineExtentions.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

Platform::IGraphics& Graphics() { return Platform::Current().Graphics(); }

}  // namespace

JexShader::JexShader(std::string_view name) : Material(Graphics().LoadMaterial(name)) {
    // Id 0 stands for a failed load, so a constructed shader starts with a nonzero id.
    if (Material == 0) throw LookupError("no material named \"" + std::string(name) + "\"");
}

void JexShader::SetValue(std::string_view name, bool value) {
    Graphics().SetMaterialInt(Material, name, value ? 1 : 0);
}

void JexShader::SetValue(std::string_view name, int value) { Graphics().SetMaterialInt(Material, name, value); }

void JexShader::SetValue(std::string_view name, float value) { Graphics().SetMaterialFloat(Material, name, value); }

void JexShader::SetValue(std::string_view name, JexMath::Vector2 value) {
    Graphics().SetMaterialVector(Material, name, {value.X, value.Y, 0, 0});
}

void JexShader::SetValue(std::string_view name, JexMath::Vector3 value) {
    Graphics().SetMaterialVector(Material, name, {value.X, value.Y, value.Z, 0});
}

void JexShader::SetValue(std::string_view name, JexMath::Vector4 value) {
    Graphics().SetMaterialVector(Material, name, {value.X, value.Y, value.Z, value.W});
}

void JexShader::SetValue(std::string_view name, const JexMath::Matrix& value) {
    Graphics().SetMaterialMatrix(Material, name, EngineExtentions::ToEngineMatrix(value));
}

}  // namespace Jexora
