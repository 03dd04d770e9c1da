#pragma once
#include <memory>
#include <string>

namespace Jexora {

class Jex2DCollidableObject;
class JexScene;

/// The base of everything that lives in a scene: the holding scene, a collision group with its
/// priority, and the hooks a scene calls. Objects are always owned by std::shared_ptr.
class JexObject : public std::enable_shared_from_this<JexObject> {
public:
    JexObject() = default;
    JexObject(const JexObject&) = delete;
    JexObject& operator=(const JexObject&) = delete;
    virtual ~JexObject() = default;

    /// The scene that holds the object, or none. The link is weak: a discarded scene reads as none.
    std::shared_ptr<JexScene> Scene() const { return scene.lock(); }

    /// The group's name; empty means no group.
    const std::string& CollisionGroup() const { return collisionGroup; }
    /// Sets the group and enables collisions.
    void SetCollisionGroup(const std::string& group);
    void SetCollisionGroup(const std::string& group, bool enabled);

    /// Orders by collision priority as floats, smaller first.
    virtual int CompareTo(const JexObject& obj) const;
    virtual float CollisionPriority() const { return collisionPriority; }
    virtual void SetCollisionPriority(float value) { collisionPriority = value; }
    virtual bool CollisionEnabled() const { return collisionEnabled; }
    virtual void SetCollisionEnabled(bool value) { collisionEnabled = value; }
    virtual void Initialize() {}
    virtual void SetScene(const std::shared_ptr<JexScene>& newScene) { scene = newScene; }
    virtual void Update(float secondsElapsed) {}
    virtual void Draw() {}
    /// Enters the collision group in the holding scene.
    virtual void AddedToGame();
    /// Leaves the collision group it entered.
    virtual void RemovedFromGame();
    /// A plain object has no position: throws InvalidOperation.
    virtual float GetDistance(const JexObject& otherObject) const;
    /// This object as a 2D collidable one, or none. Collision walks ask it of every member of a
    /// group, each frame, where a dynamic_cast would cost most of the frame.
    virtual Jex2DCollidableObject* AsCollidable() { return nullptr; }

private:
    friend class JexScene;

    std::weak_ptr<JexScene> scene;
    std::string collisionGroup;
    bool collisionEnabled = false;
    float collisionPriority = 0.5f;
    // The group this object was last entered into, so that leaving finds it even after
    // collisionGroup has been changed meanwhile.
    std::string joinedCollisionGroup;
    bool hasJoinedCollisionGroup = false;
};

}  // namespace Jexora
