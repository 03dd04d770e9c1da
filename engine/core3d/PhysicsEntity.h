#pragma once
#include "engine/core/JexObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// A scene object of the 3D side (z up) that moves by explicit integration of velocity, an
/// accumulated force, gravity and drag, once per update. Collisions reach it through the hooks.
class PhysicsEntity : public JexObject {
public:
    PhysicsEntity() = default;

    JexMath::Vector3 Position;
    /// Kept for the game; nothing in the engine turns it.
    JexMath::Vector3 Rotation;
    JexMath::Vector3 Velocity;
    /// Becomes the force of the next update; forces applied in between add to it.
    JexMath::Vector3 Gravity;
    float Drag = 5;
    /// For the game's collision responses; the engine does not read it.
    bool CreatesCollisionResponse = true;

    JexMath::Vector2 Position2D() const { return {Position.X, Position.Y}; }

    /// Zeroes velocity and rotation; the position stays.
    void Initialize() override;
    void Update(float secondsElapsed) override;
    /// The distance between the two positions; throws InvalidOperation for any other kind of object.
    float GetDistance(const JexObject& otherObject) const override;

    void ApplyForce(JexMath::Vector3 newForce) { force = force + newForce; }
    void ClearForce() { force = JexMath::Vector3::Zero; }
    /// Adds to the velocity at once; an impulse with a NaN component is dropped.
    void ApplyImpulse(JexMath::Vector3 impulse);

    /// Answers whether this entity collided with the other; the base never does.
    virtual bool CollideXY(PhysicsEntity& otherBody) { return false; }
    /// Told that it hit something (otherEntity may be none): position is where it should move to,
    /// normal the surface it hit. The base does nothing.
    virtual void Collide(PhysicsEntity* otherEntity, JexMath::Vector3 position, JexMath::Vector3 normal) {}
    /// Extra drag for the current update only, growing by drag per call up to maxDrag.
    virtual void AddTemporaryDrag(float drag, float maxDrag);

private:
    JexMath::Vector3 force;
    float temporaryDrag = 0;
};

}  // namespace Jexora
