#pragma once

namespace Jexora {

/// One node of a ThreadSafeList.
template <typename T>
struct ThreadSafeListNode {
    ThreadSafeListNode* Previous = nullptr;
    ThreadSafeListNode* Next = nullptr;
    T Value{};
};

}  // namespace Jexora
