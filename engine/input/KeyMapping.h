#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input/InputMappingBase.h"
#include "engine/input/JexInputKey.h"

namespace Jexora {

/// A named input over keyboard keys, any of which counts, optionally gated by a held modifier.
class KeyMapping : public InputMappingBase {
public:
    explicit KeyMapping(std::vector<JexInputKey> keys);
    KeyMapping(std::initializer_list<JexInputKey> keys) : KeyMapping(std::vector<JexInputKey>(keys)) {}

    bool IsDown(JexInputManager& inputManager) override;
    bool WasPressed(JexInputManager& inputManager) override;
    bool WasReleased(JexInputManager& inputManager) override;
    /// "Key Mapping: " and each key's name followed by ";".
    std::string ToString() const;

    /// A key that must be held as well; None for no modifier.
    JexInputKey Modifier = JexInputKey::None;

private:
    bool ModifierHeld() const;

    std::vector<JexInputKey> keys;
};

}  // namespace Jexora
