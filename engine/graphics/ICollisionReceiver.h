#pragma once

namespace Jexora {

class Jex2DCollidableObject;

/// A scene object that wants to hear when the scene's accumulating collision query finds it.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void Collide(Jex2DCollidableObject& entity) = 0;
};

}  // namespace Jexora
