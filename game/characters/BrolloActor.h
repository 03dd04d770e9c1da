#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "adventure/actors/BehavingActor.h"

namespace Questrel {
class IdleAction;
}

namespace Brollo {

/// The base of the characters of the house and the neighbourhood: builds the walking, stepping,
/// standing and gesturing sequences from one image, registers the behaviours every character can
/// run, keeps the idle actions that each character derives from the story flags, and lets objects
/// stop the player with one of the character's lines.
///
/// Made with Questrel::World::Make: the behaviours and idle actions are added in the second
/// construction phase, where the derived overrides and their own fields are ready.
class BrolloActor : public Questrel::BehavingActor {
public:
    /// Tells whether a room object is of the kind of dining chair a character takes.
    using ChairTest = bool (*)(const Questrel::RoomObject&);
    /// The grown-ups' dining chair, and the children's.
    static bool IsChair(const Questrel::RoomObject& object);
    static bool IsKiddieChair(const Questrel::RoomObject& object);

    explicit BrolloActor(const std::string& imageName);

    /// `Chair` unless a character says otherwise.
    ChairTest ChairType;
    /// Added to the Y of the character when a chair seats it (screen pixels); negative raises it.
    float SitOffset = 0;

    void Constructed() override;

    /// Registers "FindObject", "FindObjectNoInterrupt", "SimpleInteract", "Wander",
    /// "FollowAndTalk", "SitInChair" and "Interrupted"; overrides call it first.
    virtual void AddBehaviors();
    /// Fills the idle-action list from the story flags; none here.
    virtual void AddIdleActions() {}

    /// Rebuilds the idle actions from the current flags under a new idle behaviour; with
    /// interruptBehavior the current behaviour is interrupted first.
    void ResetIdleActions(bool interruptBehavior);
    /// Stops the player and says the line, holding both still while it is shown. When the line ends
    /// in any way the player is let go, unless another character's stopping line still holds them;
    /// when it runs out, the finish action runs after that.
    void DoPlayerInterrupt(const std::string& text, std::function<void()> finishAction = nullptr);

    const std::vector<std::shared_ptr<Questrel::IdleAction>>& IdleActions() const { return idleActions; }

protected:
    /// Walks to the entity and uses it through "SimpleInteract", chattering from the bucket (none
    /// for silence); nothing when there is no entity.
    void UseObject(Questrel::InteractableEntity* entity, std::shared_ptr<LineBucket> chatter = nullptr,
                   std::function<void()> finishAction = nullptr);
    Questrel::IdleAction& AddIdleAction(float weight, std::function<void()> action, float secondsBetween);
    /// A bucket of the lines, with that many silent (empty) entries besides.
    static std::shared_ptr<LineBucket> Lines(std::initializer_list<const char*> lines, int silent = 0);
    /// The bucket with every line put back, as a new one would be. Idle actions make their buckets
    /// once, with the list, and refill them when they start, so that starting allocates nothing.
    static const std::shared_ptr<LineBucket>& Refilled(const std::shared_ptr<LineBucket>& bucket);

    std::vector<std::shared_ptr<Questrel::IdleAction>> idleActions;

private:
    void BuildSequences();
};

}  // namespace Brollo
