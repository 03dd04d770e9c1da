#pragma once
#include "engine/ui/ObjectPropertyOptionsMenuItem.h"

namespace Jexora {

/// An options row over a float property, shown as a whole percentage and stepped by 10 % with
/// left and right, or moved smoothly by the sticks when continuous.
class PercentOptionsMenuItem : public ObjectPropertyOptionsMenuItem {
public:
    PercentOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject, const std::string& property);

    void HandleInput(JexInputManager& inputManager) override;
    void UpdateBinding() override;

    float MinValue = 0;
    float MaxValue = 1;
    bool IsContinuous = false;
};

}  // namespace Jexora
