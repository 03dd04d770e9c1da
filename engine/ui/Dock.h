#pragma once
#include "engine/ui/ListUIElement.h"

namespace Jexora {

/// Gives every child the whole content area; children lie over each other.
class Dock : public ListUIElement {
public:
    Dock();
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
