#pragma once
#include <functional>

namespace Jexora {

/// Binds a trigger tile character to an action, for owners of trigger layers.
struct TriggerActionType {
    char16_t TriggerTile = 0;
    std::function<void()> TriggerAction;
};

}  // namespace Jexora
