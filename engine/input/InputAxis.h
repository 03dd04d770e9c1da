#pragma once
#include <optional>
#include <string>

#include "engine/input/IInputAxis.h"

namespace Jexora {

/// An axis made of two named inputs: the up name gives +1, the down name -1, both 0.
class InputAxis : public IInputAxis {
public:
    /// Note the order: the name for -1 comes first.
    InputAxis(std::string downName, std::string upName) : upName(std::move(upName)), downName(std::move(downName)) {}
    InputAxis(std::string downName, std::string upName, std::string inputModifier)
        : upName(std::move(upName)), downName(std::move(downName)), inputModifier(std::move(inputModifier)) {}

    float GetValue(JexInputManager& inputManager) override;

private:
    std::string upName;
    std::string downName;
    std::optional<std::string> inputModifier;
};

}  // namespace Jexora
