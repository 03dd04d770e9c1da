#pragma once
#include <vector>

#include "engine/core/Errors.h"

namespace Jexora {

/// A list used as a stack; the top is the last element, so it can also be read by index.
template <typename T>
class EngineStack : public std::vector<T> {
public:
    void Push(T obj) { this->push_back(std::move(obj)); }

    /// Throws InvalidOperation on an empty stack.
    T Pop() {
        if (this->empty()) throw InvalidOperation("EngineStack::Pop on an empty stack");
        T top = std::move(this->back());
        this->pop_back();
        return top;
    }
};

}  // namespace Jexora
