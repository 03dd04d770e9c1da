#pragma once
#include <memory>
#include <vector>

#include "engine/core/ThreadSafeListNode.h"

namespace Jexora {

/// Idle nodes of a ThreadSafeList, last in first out. The pool owns every node it ever made, so a
/// node's address stays valid while the pool lives.
template <typename T>
class ThreadSafeListNodePool {
public:
    using Node = ThreadSafeListNode<T>;

    ThreadSafeListNodePool() : ThreadSafeListNodePool(128) {}
    explicit ThreadSafeListNodePool(int size) {
        for (int i = 0; i < size; ++i) pool.push_back(Make());
    }

    /// An idle node, or a new one; its links are cleared so that no stale neighbour leaks back in.
    Node* GetNode() {
        Node* node = nullptr;
        if (pool.empty()) {
            node = Make();
        } else {
            node = pool.back();
            pool.pop_back();
        }
        node->Previous = nullptr;
        node->Next = nullptr;
        return node;
    }

    /// Takes the node back; its value is dropped so that the pool keeps nothing alive.
    void ReleaseObject(Node* node) {
        node->Value = T{};
        pool.push_back(node);
    }

private:
    Node* Make() {
        nodes.push_back(std::make_unique<Node>());
        return nodes.back().get();
    }

    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> pool;
};

}  // namespace Jexora
