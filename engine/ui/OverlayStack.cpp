/*
 * Keeps the wrapper's child equal to the last element of the stack, or null when the stack is
 * empty, after each push, pop and clear.
 */
#include "engine/ui/OverlayStack.h"

#include "engine/core/Errors.h"

namespace Jexora {

void OverlayStack::PushElement(std::shared_ptr<UIElement> element) {
    elementStack.push_back(element);
    child = std::move(element);
}

std::shared_ptr<UIElement> OverlayStack::PopElement() {
    if (elementStack.empty()) throw InvalidOperation("OverlayStack::PopElement: the stack is empty");
    std::shared_ptr<UIElement> popped = std::move(elementStack.back());
    elementStack.pop_back();
    // The element below shows again, if there is one.
    child = elementStack.empty() ? nullptr : elementStack.back();
    return popped;
}

void OverlayStack::Clear() {
    elementStack.clear();
    child = nullptr;
}

}  // namespace Jexora
