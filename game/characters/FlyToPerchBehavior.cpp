/*
 * Flies a pigeon to another perch in a chain of legs. FlyToNewPerch activates the behaviour, tells
 * the old perch's owner, draws a perch and sets the first leg's end. Update then steers toward
 * flyTo on each call and, on reaching it, either plans another leg through FlyTowardPerch or stops
 * and perches. The flag flyToPerch, set together with the leg, decides which of the two happens.
 */
#include "game/characters/FlyToPerchBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/IPigeonPerch.h"
#include "game/characters/Pigeon.h"
#include "game/characters/PigeonPerch.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using namespace Jexora;
using JexMath::Vector2;

namespace {

// Unit vector from one point to the other: (0, 0) to (3, 4) gives (0.6, 0.8). Coinciding points
// give zero instead of a division by zero.
Vector2 Toward(Vector2 from, Vector2 to) {
    Vector2 way = to - from;
    const float length = way.Length();
    return length > 0 ? Vector2(way.X / length, way.Y / length) : Vector2(0, 0);
}

/// Draws enough times to make a repeat of the last perch unlikely, then settles for the first
/// other one in the list, so a registry without choice never stalls the game.
constexpr int PerchDraws = 16;

}  // namespace

FlyToPerchBehavior::FlyToPerchBehavior() : flySpeed(20 * Px(1)) { ControlsAnimation = true; }

Pigeon& FlyToPerchBehavior::RequirePigeon() const {
    auto* pigeon = dynamic_cast<Pigeon*>(&RequireActor());
    if (!pigeon) throw InvalidOperation("FlyToPerchBehavior: the actor is not a pigeon");
    return *pigeon;
}

void FlyToPerchBehavior::FlyToNewPerch() {
    Pigeon& pigeon = RequirePigeon();
    const std::vector<std::shared_ptr<PigeonPerch>>& perches = Pigeon::Perches;
    if (perches.empty()) return;
    pigeon.PushBehavior(*this);
    // perch still names the perch being left, so its owner must be told before the new choice
    // overwrites it. On a first flight perch is null and nobody is told.
    if (perch)
        if (auto* owner = dynamic_cast<IPigeonPerch*>(perch->RoomObject)) owner->Leave(pigeon);

    std::shared_ptr<PigeonPerch> chosen;
    const int count = static_cast<int>(perches.size());
    for (int i = 0; i < PerchDraws && count > 0 && (!chosen || chosen == perch); ++i) {
        // The clamp keeps the index inside the list whatever the generator returns. Without a
        // generator the draws walk the list from its start.
        const int index = JexGame::Random ? std::clamp(JexGame::Random->Next(count), 0, count - 1) : i % count;
        chosen = perches[static_cast<std::size_t>(index)];
    }
    // Still the old perch after all draws: take the first different one. If there is none, chosen
    // stays as it is and the pigeon returns to the same perch.
    if (chosen == perch) {
        auto other = std::find_if(perches.begin(), perches.end(), [this](const auto& p) { return p != perch; });
        if (other != perches.end()) chosen = *other;
    }
    perch = chosen;

    pigeon.Squack();
    FlyTowardPerch();
    // Unless the perch is already near, the climb replaces the leg just planned. Y grows downward,
    // so the smaller value is the higher point.
    if (!flyToPerch) {
        if (Questrel::Room* room = pigeon.Room())
            flyTo = Vector2(room->MidX(), std::min(room->StartY + Px(1), pigeon.MidY() - pigeon.Height));
    }
}

void FlyToPerchBehavior::FlyTowardPerch() {
    if (!perch) return;
    Pigeon& pigeon = RequirePigeon();
    // Legs are measured between midpoints, so the goal lies half the pigeon's height above the
    // perch for its feet to land on it.
    const Vector2 goal(perch->Position.X, perch->Position.Y - pigeon.Height / 2);
    const Vector2 from = pigeon.MidPoint();
    if ((from - perch->Position).Length() < 40 * Px(1)) {
        flyTo = goal;
        flyToPerch = true;
        return;
    }
    // A draw of 0 gives a step of 20 * Px(1); the jitter of 5 * Px(1) in a random direction still
    // leaves a gain of at least 15 * Px(1) toward the goal.
    const float step = (20 + 20 * GameWorld::Random()) * Px(1);
    const float angle = 2 * std::numbers::pi_v<float> * GameWorld::Random();
    flyTo = from + Toward(from, goal) * step + Vector2(std::cos(angle), std::sin(angle)) * (5 * Px(1));
    flyToPerch = false;
}

void FlyToPerchBehavior::FlyToTarget(Questrel::RoomObject& target) {
    Target = &target;
    flyTo = target.MidPoint();
}

void FlyToPerchBehavior::FlyTo(Vector2 position) { flyTo = position; }

bool FlyToPerchBehavior::Colliding() const {
    Pigeon& pigeon = RequirePigeon();
    Questrel::Room* room = pigeon.Room();
    if (!room) return false;
    const JexMath::Rectangle box = pigeon.BoundingBox();
    if (room->HasFloor() && static_cast<float>(box.Bottom()) > room->FloorBack()) return true;
    if (static_cast<float>(box.Right()) > room->EndX()) return true;
    if (pigeon.X < room->StartX) return true;
    for (Questrel::RoomObject* object : room->GetRoomObjects()) {
        // The pigeon itself, hidden objects and those with a depth above 0.981 do not count as
        // obstacles.
        if (object == &pigeon || !object->Visible || object->Depth() > 0.981f) continue;
        if (object->BoundingBox().Intersects(box)) return true;
    }
    return false;
}

void FlyToPerchBehavior::Update(float seconds) {
    ActorBehavior::Update(seconds);
    Pigeon& pigeon = RequirePigeon();
    if (!perch) {
        // Only a flight the game never starts has no perch: end it where it is.
        StopBehavior();
        // Called through a copy, so the action may replace or clear ArriveAction while it runs.
        std::function<void()> action = ArriveAction;
        if (action) action();
        return;
    }

    Questrel::Room* own = pigeon.Room();
    auto* state = Questrel::AdventureGameState::Instance;
    // The pigeon takes the perch's depth only inside the perch's room and while it overlaps
    // nothing, so it does not jump in front of or behind an object it touches. Comparing depths
    // first skips the object scan once the switch is made.
    if (own && state && pigeon.Depth() != perch->Depth &&
        state->GetContainingRoom(own->Zone, perch->Position.X, perch->Position.Y) == own && !Colliding())
        pigeon.SetDepth(perch->Depth);

    const Vector2 at = pigeon.MidPoint();
    if ((at - flyTo).Length() <= Px(1)) {
        if (flyToPerch) {
            StopBehavior();
            pigeon.Perch(perch);
        } else {
            // Only the leg's end changes here; the next Update turns the velocity toward it.
            FlyTowardPerch();
        }
        return;
    }
    const Vector2 velocity = Toward(at, flyTo) * flySpeed;
    pigeon.DX = velocity.X;
    pigeon.DY = velocity.Y;
    auto animation = pigeon.Animation();
    if (!animation) return;
    const auto& current = animation->CurrentSequence();
    const std::string name = current ? current->Name : std::string();
    // Played only on a change of direction, since starting it on each update would restart the
    // sequence. Straight vertical flight keeps the current one.
    if (velocity.X > 0 && name != "FlyRight") animation->PlaySequence("FlyRight");
    if (velocity.X < 0 && name != "FlyLeft") animation->PlaySequence("FlyLeft");
    // Wing beat follows speed: at 20 * Px(1) the rate is 4.
    if (const auto& flight = animation->CurrentSequence()) flight->AnimationSpeed = pigeon.Speed() / Px(1) * 0.2f;
}

}  // namespace Brollo
