#pragma once
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Shrinks its own layout to its child's size, so the rest of the area stays free for touches.
class SizeToContentWrapper : public UIElementWrapper {
public:
    void SetLayout(const UILayout& layout) override;
};

}  // namespace Jexora
