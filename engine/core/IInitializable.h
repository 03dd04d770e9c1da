#pragma once

namespace Jexora {

/// An object that a pool prepares afresh each time it hands it out.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Jexora
