#pragma once
#include <functional>
#include <string>

#include "engine/ui/OptionsMenuItem.h"

namespace Jexora {

/// An options row that runs an action when chosen.
class ActionOptionsMenuItem : public OptionsMenuItem {
public:
    ActionOptionsMenuItem(const std::string& text, std::function<void()> action)
        : OptionsMenuItem(text, true), action(std::move(action)) {}

    void HandleInput(JexInputManager& inputManager) override;

private:
    std::function<void()> action;
};

}  // namespace Jexora
