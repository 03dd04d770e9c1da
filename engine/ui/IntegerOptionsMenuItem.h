#pragma once
#include "engine/ui/ObjectPropertyOptionsMenuItem.h"

namespace Jexora {

/// An options row over an int property in a range, stepped by one with left and right.
class IntegerOptionsMenuItem : public ObjectPropertyOptionsMenuItem {
public:
    IntegerOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject, const std::string& property);

    int MaxValue() const { return maxValue; }
    /// Also widens the value cell to fit the new maximum.
    void SetMaxValue(int value);

    void HandleInput(JexInputManager& inputManager) override;
    void UpdateBinding() override;

    int MinValue = 0;

private:
    int maxValue = 10;
};

}  // namespace Jexora
