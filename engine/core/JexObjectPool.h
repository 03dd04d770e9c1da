#pragma once
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/IJexObjectPool.h"
#include "engine/core/ObjectPool.h"

namespace Jexora {

/// A pool of one kind of scene object T (a JexObject that is also IInitializable).
template <typename T>
class JexObjectPool : public ObjectPool<T>, public IJexObjectPool {
public:
    explicit JexObjectPool(int size) : ObjectPool<T>(size) {}

    std::shared_ptr<JexObject> ObtainJexObject() override { return this->ObtainObject(); }

    /// Throws ArgumentError for an object of another kind.
    void ReleaseJexObject(std::shared_ptr<JexObject> obj) override {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(obj);
        if (typed == nullptr) throw ArgumentError("JexObjectPool::ReleaseJexObject: object of another kind");
        this->ReleaseObject(std::move(typed));
    }

    void Reset() override { ObjectPool<T>::Reset(); }
};

}  // namespace Jexora
