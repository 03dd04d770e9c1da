#pragma once
#include "engine/core/Errors.h"
#include "engine/core/ThreadSafeListNode.h"

namespace Jexora {

template <typename T>
class ThreadSafeList;

/// Walks a ThreadSafeList from the front. Once past the end it stays there.
template <typename T>
class ThreadSafeListEnumerator {
public:
    explicit ThreadSafeListEnumerator(const ThreadSafeList<T>* list) : list(list) {}

    bool MoveNext() {
        if (!started) {
            started = true;
            current = list->First();
        } else if (current != nullptr) {
            current = list->NextOf(current);
        }
        return current != nullptr;
    }

    /// Throws InvalidOperation before the first element or past the last.
    const T& Current() const {
        if (current == nullptr) throw InvalidOperation("ThreadSafeListEnumerator::Current has no element");
        return current->Value;
    }

    void Reset() {
        started = false;
        current = nullptr;
    }

    void Dispose() {}

private:
    const ThreadSafeList<T>* list;
    ThreadSafeListNode<T>* current = nullptr;
    bool started = false;
};

}  // namespace Jexora
