#pragma once
#include <memory>

namespace Jexora {

class JexObject;

/// A pool of scene objects, reached without knowing their type.
class IJexObjectPool {
public:
    virtual ~IJexObjectPool() = default;
    virtual std::shared_ptr<JexObject> ObtainJexObject() = 0;
    virtual void ReleaseJexObject(std::shared_ptr<JexObject> obj) = 0;
    virtual void Reset() = 0;
};

}  // namespace Jexora
