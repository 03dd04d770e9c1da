#pragma once
#include <string>

#include "engine/ui/ObjectPropertyOptionsMenuItem.h"

namespace Jexora {

/// An options row over a bool property, switched by left, right or select; shows text1 when the
/// value (inverted when asked) is true, else text2.
class BooleanOptionsMenuItem : public ObjectPropertyOptionsMenuItem {
public:
    BooleanOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject, const std::string& property,
                           std::string text1, std::string text2, bool invert);

    void HandleInput(JexInputManager& inputManager) override;
    void UpdateBinding() override;

private:
    bool invert;
    std::string text1;
    std::string text2;
};

}  // namespace Jexora
