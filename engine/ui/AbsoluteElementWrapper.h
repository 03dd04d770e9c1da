#pragma once
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Places its child at fixed offsets inside its area; fills the layout it is given.
class AbsoluteElementWrapper : public UIElementWrapper {
public:
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;

    float XOffset = 0;
    float YOffset = 0;
};

}  // namespace Jexora
