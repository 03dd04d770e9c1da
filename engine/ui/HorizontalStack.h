#pragma once
#include "engine/ui/ListUIElement.h"

namespace Jexora {

/// Children left to right with ChildSpacing between them; spare width goes to greedy or
/// stretched children, or every child gets an equal share.
class HorizontalStack : public ListUIElement {
public:
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
