#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Jexora {

class Jex2DCollidableObject;
class JexMask;
class JexScene;

/// The 2D scene's collision queries over its named collision groups, built on PixelCollision.
/// Members are walked in group order over a copy of the group, so a hook that changes the group
/// does not disturb the walk.
class JexSceneCollision {
public:
    /// Answers true for a member that may be taken.
    using FilterCheck = std::function<bool(Jex2DCollidableObject& member)>;

    JexSceneCollision() = delete;

    /// The first member other than the entity that collides with it, or none.
    static std::shared_ptr<Jex2DCollidableObject> CheckCollision(JexScene& scene, const Jex2DCollidableObject& entity,
                                                                 const std::string& collisionGroup);
    /// The same, testing the entity with the given mask (null: its whole box).
    static std::shared_ptr<Jex2DCollidableObject> CheckCollision(JexScene& scene, const Jex2DCollidableObject& entity,
                                                                 const JexMask* mask,
                                                                 const std::string& collisionGroup);
    static std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(JexScene& scene,
                                                                        const Jex2DCollidableObject& entity,
                                                                        const std::string& collisionGroup);
    static std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(JexScene& scene,
                                                                        const Jex2DCollidableObject& entity,
                                                                        const JexMask* mask,
                                                                        const std::string& collisionGroup);
    /// The colliding member of the highest priority (at least 0), then of the smallest horizontal
    /// distance between centres; an exact tie keeps the earlier member.
    static std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(JexScene& scene,
                                                                        const Jex2DCollidableObject& entity,
                                                                        const JexMask* mask,
                                                                        const std::string& collisionGroup,
                                                                        const FilterCheck& filterCheck);
    static void AccumulateIntersectionCenter(JexScene& scene, Jex2DCollidableObject& entity, const JexMask& mask,
                                             const std::string& collisionGroup, float& centerX, float& centerY,
                                             int& numPixels);
    /// Adds the overlap pixels solid in the mask (and in each member's own mask) to the sums, which
    /// the caller starts and divides; with notifyCollisions each member that added pixels and is an
    /// ICollisionReceiver hears Collide.
    static void AccumulateIntersectionCenter(JexScene& scene, Jex2DCollidableObject& entity, const JexMask& mask,
                                             const std::string& collisionGroup, float& centerX, float& centerY,
                                             int& numPixels, bool notifyCollisions);
};

}  // namespace Jexora
