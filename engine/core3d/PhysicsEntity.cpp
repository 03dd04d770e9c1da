/*
 * Integrates motion from the velocity and the force gathered since the last update, with drag
 * turned into a force against the velocity.
 */
#include "engine/core3d/PhysicsEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"

namespace Jexora {

using JexMath::Vector3;

void PhysicsEntity::Initialize() {
    JexObject::Initialize();
    Velocity = Vector3::Zero;
    Rotation = Vector3::Zero;
}

void PhysicsEntity::ApplyImpulse(Vector3 impulse) {
    if (std::isnan(impulse.X) || std::isnan(impulse.Y) || std::isnan(impulse.Z)) return;
    Velocity = Velocity + impulse;
}

void PhysicsEntity::AddTemporaryDrag(float drag, float maxDrag) {
    // An amount already above a smaller maxDrag stays as it is.
    if (temporaryDrag < maxDrag) temporaryDrag = std::min(temporaryDrag + drag, maxDrag);
}

float PhysicsEntity::GetDistance(const JexObject& otherObject) const {
    const auto* other = dynamic_cast<const PhysicsEntity*>(&otherObject);
    if (other == nullptr) throw InvalidOperation("Can't calculate distance unless the other entity is a PhysicsEntity");
    return Vector3::Distance(Position, other->Position);
}

void PhysicsEntity::Update(float secondsElapsed) {
    const float drag = Drag + temporaryDrag;
    // With Drag 5, velocity 10, no other force and a step of 0.1, the force is -50, the position
    // gains 1 and the velocity drops to 5.
    if (drag > 0) ApplyForce(-Velocity * drag);
    Position = Position + Velocity * secondsElapsed;
    Velocity = Velocity + force * secondsElapsed;
    // Reset before the base update, so forces applied during that call count toward the next step.
    force = Gravity;
    JexObject::Update(secondsElapsed);
    temporaryDrag = 0;
}

}  // namespace Jexora
