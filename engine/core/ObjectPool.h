#pragma once
#include <deque>
#include <memory>

namespace Jexora {

/// Reusable objects handed out first in, first out, with Initialize run on every take. The pool
/// grows on demand and never shrinks. Objects are shared, so their addresses stay put.
template <typename T>
class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(int size) : size(size) { Fill(); }
    virtual ~ObjectPool() = default;

    std::shared_ptr<T> ObtainObject() {
        std::shared_ptr<T> obj;
        if (pool.empty()) {
            obj = std::make_shared<T>();
        } else {
            obj = std::move(pool.front());
            pool.pop_front();
        }
        obj->Initialize();
        return obj;
    }

    /// The caller releases each object once and stops using it; nothing is checked.
    void ReleaseObject(std::shared_ptr<T> obj) { pool.push_back(std::move(obj)); }

    /// Replaces the queue's contents with `size` fresh objects.
    virtual void Reset() {
        pool.clear();
        Fill();
    }

protected:
    std::deque<std::shared_ptr<T>> pool;
    int size = 0;

private:
    void Fill() {
        for (int i = 0; i < size; ++i) pool.push_back(std::make_shared<T>());
    }
};

}  // namespace Jexora
