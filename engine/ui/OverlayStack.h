#pragma once
#include <memory>
#include <vector>

#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Shows the top element of a stack of elements as its child.
class OverlayStack : public UIElementWrapper {
public:
    int Count() const { return static_cast<int>(elementStack.size()); }
    void PushElement(std::shared_ptr<UIElement> element);
    /// Throws InvalidOperation on an empty stack.
    std::shared_ptr<UIElement> PopElement();
    void Clear();

private:
    std::vector<std::shared_ptr<UIElement>> elementStack;
};

}  // namespace Jexora
