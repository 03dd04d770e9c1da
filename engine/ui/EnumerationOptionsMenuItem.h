#pragma once
#include <string>
#include <vector>

#include "engine/ui/ObjectPropertyOptionsMenuItem.h"

namespace Jexora {

/// An options row over an int property used as an index into a list of names, cycled with right
/// or select and back with left.
class EnumerationOptionsMenuItem : public ObjectPropertyOptionsMenuItem {
public:
    EnumerationOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject, const std::string& property,
                               std::vector<std::string> names);

    void HandleInput(JexInputManager& inputManager) override;
    /// Throws ArgumentError for a value outside the names.
    void UpdateBinding() override;

private:
    std::vector<std::string> values;
};

}  // namespace Jexora
