#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rectangle.h"

namespace Jexora {

class EngineHost;
class JexObject;
class Jex2DCollidableObject;

/// The ordered list of objects the application updates and draws each frame. Additions and
/// removals wait in pending lists, so the list never changes while it is walked; objects that
/// collide sit in named groups ordered by collision priority. Scenes are owned by std::shared_ptr.
class JexScene : public std::enable_shared_from_this<JexScene> {
public:
    using ObjectList = std::vector<std::shared_ptr<JexObject>>;
    /// A collision group, ascending by collision priority as the members had it when they joined.
    using CollisionGroupList = std::vector<std::shared_ptr<JexObject>>;
    /// Returns true for a member to skip.
    using FilterCheck = std::function<bool(Jex2DCollidableObject& member)>;

    /// Takes the host from the running application object; throws InvalidOperation without one.
    JexScene();
    JexScene(const JexScene&) = delete;
    JexScene& operator=(const JexScene&) = delete;
    virtual ~JexScene() = default;

    JexMath::Rectangle ScissorRectangle{0, 0, 0, 0};
    /// When set, drawing the scene clips to ScissorRectangle.
    bool ScissorEnabled = false;
    /// The objects in update and draw order.
    ObjectList Objects;

    virtual JexMath::Matrix GetCameraTransform();
    virtual void AddObject(const std::shared_ptr<JexObject>& obj);
    virtual void AddObject(const std::shared_ptr<JexObject>& obj, bool addRightNow);
    virtual void RemoveObject(const std::shared_ptr<JexObject>& obj);
    virtual void RemoveObject(const std::shared_ptr<JexObject>& obj, bool removeRightNow);
    virtual void RemoveAllObjects();
    virtual void Update(float secondsElapsed);
    virtual void Draw();

    void RemoveAllObjectsExcept(const std::shared_ptr<JexObject>& keepObject);
    /// Applies the pending additions, then the pending removals.
    void UpdateObjectList();
    /// Sorts Objects with a three-way comparison (negative, 0, positive); not stable.
    void SortObjects(const std::function<int(const JexObject&, const JexObject&)>& compare);

    /// The group of that name, created empty on first use.
    CollisionGroupList& GetCollisionGroup(const std::string& name);
    /// The group of that name, or none; creates nothing.
    CollisionGroupList* FindCollisionGroup(const std::string& name);
    /// Inserts the entity into the group its CollisionGroup names, at its priority's place.
    void RegisterForCollisions(const std::shared_ptr<JexObject>& entity);
    /// Takes the entity out of the group it joined; nothing happens when there is none.
    void UnregisterForCollisions(JexObject& entity);

    std::shared_ptr<Jex2DCollidableObject> FindClosest(const Jex2DCollidableObject& entity,
                                                       const std::string& collisionGroup, float maxDistance);
    /// The member nearest to the entity's centre and strictly nearer than maxDistance, or none.
    std::shared_ptr<Jex2DCollidableObject> FindClosest(const Jex2DCollidableObject& entity,
                                                       const std::string& collisionGroup, float maxDistance,
                                                       const FilterCheck& filterCheck);
    /// The member whose centre is nearest to the point and strictly nearer than maxDistance, or none.
    std::shared_ptr<Jex2DCollidableObject> FindClosest(float x, float y, const std::string& collisionGroup,
                                                       float maxDistance);

    EngineHost* GameHost() const { return gameHost; }

protected:
    /// This scene as a shared_ptr; throws InvalidOperation when it is not owned by one.
    std::shared_ptr<JexScene> Self();

    EngineHost* gameHost = nullptr;

private:
    // Node-based, so a group handed out by reference stays put when others are created.
    std::unordered_map<std::string, CollisionGroupList> collisionGroups;
    ObjectList toAdd;
    ObjectList toRemove;
    ObjectList sorted;
    // The copy of Objects that Update and Draw walk; kept between frames so a steady frame does
    // not allocate, and emptied after each walk so it holds no object alive.
    ObjectList walkSnapshot;
    bool walking = false;

    /// Calls visit on every object Objects held when the walk began.
    template <typename Visit>
    void WalkObjects(Visit visit);
};

}  // namespace Jexora
