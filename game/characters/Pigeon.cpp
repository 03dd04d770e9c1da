/*
 * Keeps a list of perches shared by the whole class and moves one pigeon among them. The idle
 * action asks the flight behaviour for a new perch, Perch settles the bird there, and a
 * disturbance stops the sitting behaviour. The remembered perch is not cleared on leaving, so it
 * alone does not prove that the bird is sitting; DisturbPerch checks the current behaviour as
 * well.
 */
#include "game/characters/Pigeon.h"

#include <algorithm>
#include <utility>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/IdleBehavior.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/FlyToPerchBehavior.h"
#include "game/characters/IPigeonPerch.h"
#include "game/characters/PerchBehavior.h"

namespace Brollo {

using namespace Jexora;
using JexMath::Vector2;

Pigeon::Pigeon() {
    Instance = this;
    auto animation = std::make_shared<JexAnimation>("Pigeon");
    animation->AddSequenceMirrorX("FlyRight", "FlyLeft");
    // Turn and Bob are fidgets that PerchBehavior starts one at a time, so they must not repeat.
    for (const char* once : {"Turn", "Bob"})
        if (auto sequence = animation->GetSequence(once)) sequence->Loop = false;
    if (auto peck = animation->GetSequence("PeckRight")) {
        // A raw pointer, because the animation holds this sequence and its callback; a shared
        // pointer here would make the animation keep itself alive.
        JexAnimation* own = animation.get();
        peck->FrameSwitchAction = [this, own] {
            if (own->CurrentFrame() == 2) PlaySound("Peck");
        };
    }
    SetAnimation(animation);
    SetDepth(0.1f);
    CanOpenDoors = false;
    IgnoreBounds = true;

    auto fly = std::make_shared<FlyToPerchBehavior>();
    fly->CanBeInterrupted = true;
    AddBehavior("FlyToPerch", fly);
    auto sit = std::make_shared<PerchBehavior>();
    sit->CanBeInterrupted = true;
    AddBehavior("Perch", sit);

    auto idle = std::make_shared<Questrel::IdleBehavior>();
    idle->Actor = this;
    // Held weakly so that the idle action does not prolong the life of the flight behaviour.
    std::weak_ptr<FlyToPerchBehavior> flight = fly;
    idle->AddIdleAction(
        1,
        [flight] {
            if (auto behavior = flight.lock()) behavior->FlyToNewPerch();
        },
        0);
    IdleBehavior = idle;
    SetActionString("Shoo Pigeon away");

    if (JexGame::Random) cooBucket = RandomBucket<std::string>(JexGame::Random);
    cooBucket.Add("Pigeon1").Add("Pigeon2");
}

PigeonPerch* Pigeon::AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset) {
    auto perch = std::make_shared<PigeonPerch>();
    perch->RoomObject = &object;
    // Worked out once, at registration: a perch does not follow an object that moves later. An
    // object at depth 0.5 gives the perch 0.49.
    perch->Position = object.Position() + Vector2(xOffset, yOffset);
    perch->Depth = object.Depth() - 0.01f;
    return AddPerch(std::move(perch));
}

PigeonPerch* Pigeon::AddPerch(float x, float y, float depth) { return AddPerch(Vector2(x, y), depth); }

PigeonPerch* Pigeon::AddPerch(Vector2 position, float depth) {
    auto perch = std::make_shared<PigeonPerch>();
    perch->Position = position;
    perch->Depth = depth;
    return AddPerch(std::move(perch));
}

PigeonPerch* Pigeon::AddPerch(std::shared_ptr<PigeonPerch> perch) {
    if (!perch) throw ArgumentError("Pigeon::AddPerch: no perch");
    // The list shares ownership, and the returned raw pointer owns nothing; it must not be used
    // after the last shared pointer to the perch is gone.
    Perches.push_back(std::move(perch));
    return Perches.back().get();
}

void Pigeon::RemovePerches(const Questrel::RoomObject& object) {
    // Free-standing perches have no object and so are kept. A perch the pigeon still remembers
    // leaves the list but lives on through the pigeon's own pointer.
    std::erase_if(Perches,
                  [&object](const std::shared_ptr<PigeonPerch>& perch) { return perch->RoomObject == &object; });
}

void Pigeon::DisturbPerch(const PigeonPerch& perch) {
    Pigeon* pigeon = Instance.Get();
    if (!pigeon || pigeon->perch.get() != &perch) return;
    auto& sitting = pigeon->GetBehavior<PerchBehavior>("Perch");
    // In flight the remembered perch can still match, so this check keeps a passing bird from
    // being disturbed.
    if (pigeon->CurrentBehavior() != &sitting) return;
    pigeon->Squack();
    sitting.StopBehavior();
}

void Pigeon::Squack(bool fullVolume) {
    if (!JexGame::Instance) return;
    JexGame::Instance->PlaySound(cooBucket.Choose(), fullVolume ? 1.0f : Volume());
}

void Pigeon::ChooseRandomPerch() {
    if (Perches.empty()) return;
    const int count = static_cast<int>(Perches.size());
    const int index = JexGame::Random ? std::clamp(JexGame::Random->Next(count), 0, count - 1) : 0;
    std::shared_ptr<PigeonPerch> chosen = Perches[static_cast<std::size_t>(index)];
    perch = chosen;
    SetMidX(chosen->Position.X);
    // Centres the bird a full height above the perch. If the perch accepts it, the sitting
    // behaviour sets the exact place; this one stands only if the owner refuses.
    SetMidY(chosen->Position.Y - Height);
    Perch(chosen);
}

void Pigeon::Perch(const std::shared_ptr<PigeonPerch>& target) {
    if (!target) throw ArgumentError("Pigeon::Perch: no perch");
    perch = target;
    // A free-standing perch has no owner to ask and is accepted. On refusal the bird stops and
    // calls without starting to sit, though the perch is already remembered.
    if (auto* owner = dynamic_cast<IPigeonPerch*>(target->RoomObject); owner && !owner->Perch(*this)) {
        DX = 0;
        DY = 0;
        Squack();
        return;
    }
    GetBehavior<PerchBehavior>("Perch").Perch(target);
}

void Pigeon::AddedToGame() {
    BehavingActor::AddedToGame();
    // A Y of 0 is taken to mean not placed yet; other positions are kept.
    if (Y == 0) ChooseRandomPerch();
}

bool Pigeon::Interact(Questrel::RoomObject& entity) {
    auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity);
    if (!player) return BehavingActor::Interact(entity);
    // The copy keeps the perch alive while the disturbance runs, even if the pigeon's own pointer
    // changes meanwhile.
    if (std::shared_ptr<PigeonPerch> current = perch) DisturbPerch(*current);
    player->SayText("He'll just come back, though...");
    return true;
}

void Pigeon::Update(float secondsElapsed) {
    BehavingActor::Update(secondsElapsed);
    std::shared_ptr<PigeonPerch> current = perch;
    if (!current) return;
    // A shot that hits while the bird is in flight has no effect here, because DisturbPerch
    // returns unless it is sitting.
    if (auto scene = Scene(); scene && scene->CheckCollision(*this, "SlingshotAmmo")) DisturbPerch(*current);
}

}  // namespace Brollo
