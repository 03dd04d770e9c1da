#pragma once
#include "engine/ui/ListUIElement.h"

namespace Jexora {

/// Children top to bottom with ChildSpacing between them; spare height goes to greedy or
/// stretched children, or every child gets an equal share.
class VerticalStack : public ListUIElement {
public:
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
