/*
 * Moves the crow along straight flights, each with an optional action to run on arrival. FlyTo
 * fixes the destination and velocity once, while FlyToTarget leaves both to Update, which aims
 * again each frame. Update ends a flight by comparing the distance flown from the start with the
 * full distance, then runs the action, which may begin the next flight; the intro route and the
 * flight home after a disturbance are chained this way. The target and the grabbed object are
 * plain pointers, so both must stay alive as long as they are in use.
 */
#include "game/characters/Crow.h"

#include <memory>
#include <utility>

#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/ChopFoodBehavior.h"
#include "game/characters/Peabody.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using namespace Jexora;
using JexMath::Vector2;

namespace {

/// The unit vector toward the point, or none when already there.
Vector2 Toward(Vector2 from, Vector2 to) {
    Vector2 way = to - from;
    float length = way.Length();
    // A zero length gives a zero vector and avoids dividing by zero; Update then ends such a
    // flight at once.
    return length > 0 ? Vector2(way.X / length, way.Y / length) : Vector2(0, 0);
}

}  // namespace

Crow::Crow() : flySpeed(18 * Px(1)) {
    Instance = this;
    auto animation = std::make_shared<JexAnimation>("Crow");
    animation->AddSequence("MovingOnTree", {0, 0, 1, 0, 1, 0, 1, 1}, 0.75f + 0.25f * GameWorld::Random(), true);
    animation->AddSequence("Caw", {2, 0}, 1, false);
    animation->AddSequence("FlyLeft", {3, 4}, 0.75f, true);
    // Needs "FlyLeft" to be there already, as it is made by mirroring it.
    animation->AddSequenceMirrorX("FlyRight", "FlyLeft");
    animation->AddSequence("StandingPecking", {5, 5, 6}, 1, true);
    SetAnimation(animation);
    SetName("Black Crow");
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    SetCollisionEnabled(true);
}

void Crow::AddedToRoom() {
    RoomObject::AddedToRoom();
    Animation()->PlaySequence("MovingOnTree");
    // This midpoint is the home that FlyBack returns to, so the crow has to be in its place before
    // it is added to the room.
    initialPosition = MidPoint();
}

void Crow::PlayFlight(bool right) { Animation()->PlaySequence(right ? "FlyRight" : "FlyLeft"); }

void Crow::SetFlightSpeed() {
    // Ties the wing beat to the speed: 18 * Px(1) gives 3.6 and 20 * Px(1) gives 4. It changes the
    // current sequence, so the flight sequence must be chosen first.
    if (const auto& sequence = Animation()->CurrentSequence()) sequence->AnimationSpeed = Speed() / Px(1) * 0.2f;
}

void Crow::FlyTo(Vector2 to, std::function<void()> action) {
    destination = to;
    arriveAction = std::move(action);
    // Drops any chase in progress, or Update would go on steering toward the old target.
    target = nullptr;
    flying = true;
    startPosition = MidPoint();
    PlayFlight(to.X > MidX());
    Vector2 velocity = Toward(startPosition, to);
    DX = velocity.X * flySpeed;
    DY = velocity.Y * flySpeed;
    SetFlightSpeed();
}

void Crow::FlyBack() {
    FlyTo(initialPosition, [this] { Animation()->PlaySequence("MovingOnTree"); });
}

void Crow::FlyBack(std::function<void()> action) { FlyTo(initialPosition, std::move(action)); }

void Crow::FlyToTarget(Questrel::RoomObject& entity, std::function<void()> action) {
    target = &entity;
    arriveAction = std::move(action);
    flying = true;
    startPosition = MidPoint();
    destination = entity.MidPoint();
    PlayFlight(entity.MidX() > MidX());
}

void Crow::GrabObject(Questrel::RoomObject& object) {
    grabObject = &object;
    // Update adds this offset to the crow's position. An object at (110, 60) grabbed by a crow at
    // (100, 40) has offset (10, 20), and is put at (210, 60) when the crow is at (200, 40).
    grabObjectOffset = object.Position() - Position();
}

void Crow::Caw() {
    const auto& current = Animation()->CurrentSequence();
    // While "Caw" is the current sequence, another call neither restarts it nor plays the sound
    // again.
    if (current && current->Name == "Caw") return;
    Animation()->PlaySequence("Caw", 0, true);
    PlaySound("Crow");
}

void Crow::Disrupt() {
    // Covers the way out and the way home, so further hits cannot push the crow ever farther from
    // its branch.
    if (flying) return;
    PlaySound("Crow");
    const float d = 20 * Px(1) + 10 * Px(1) * GameWorld::Random();
    const bool left = GameWorld::Random() < 0.5f;
    // The same distance is used for both axes, so it leaves at 45 degrees, with each offset 20 to
    // 30 times Px(1).
    FlyTo(MidPoint() + Vector2(left ? -d : d, -d), [this] { FlyBack(); });
}

void Crow::DoIntroFlight() {
    // Each leg is started by the arrival action of the one before. The last leg has no action, so
    // the crow stays where it ends and does not return to its branch by itself.
    FlyTo(MidPoint() + Vector2(-20 * Px(1), -20 * Px(1)), [this] {
        Caw();
        Questrel::Room& roof = Questrel::AdventureGameState::Instance->GetRoom("PeabodyRoofRight");
        FlyTo(Vector2(roof.MidX(), roof.StartY + 10 * Px(1)), [this] {
            SetDepth(0.99f);
            // Makes the next chop throw a scrap for certain, provided Peabody exists and has the
            // behaviour.
            if (Peabody* peabody = Peabody::Instance.Get(); peabody && peabody->HasBehavior("ChopFood"))
                peabody->GetBehavior<ChopFoodBehavior>("ChopFood").ForceChop = true;
            Caw();
            Questrel::Room& yard = Questrel::AdventureGameState::Instance->GetRoom("PeabodyFrontYard");
            FlyTo(Vector2(yard.MidX(), yard.StartY), [this] {
                Caw();
                if (auto* state = Questrel::AdventureGameState::Instance) state->CameraFocusEntity = nullptr;
                FlyTo(Vector2(X - 350 * Px(1), MidY()));
            });
        });
    });
}

void Crow::Update(float secondsElapsed) {
    RoomObject::Update(secondsElapsed);
    if (grabObject) {
        grabObject->SetPosition(Position() + grabObjectOffset);
        grabObject->DX = 0;
        grabObject->DY = 0;
    }
    if (flying) {
        if (target) {
            // Aims above the target's centre by 0.3 of the crow's own height.
            destination = Vector2(target->MidX(), target->MidY() - 0.3f * Height);
            Vector2 velocity = Toward(MidPoint(), destination);
            DX = velocity.X * 20 * Px(1);
            DY = velocity.Y * 20 * Px(1);
            const bool right = destination.X > X;
            const auto& current = Animation()->CurrentSequence();
            if (!current || current->Name != (right ? "FlyRight" : "FlyLeft")) PlayFlight(right);
            SetFlightSpeed();
        }
        const float travelled = (MidPoint() - startPosition).Length();
        const float total = (destination - startPosition).Length();
        // A flight to where the crow already is ends at once rather than never.
        if (travelled > total || total == 0) {
            target = nullptr;
            SetMidPoint(destination);
            DX = 0;
            DY = 0;
            flying = false;
            // The action may start the next flight, which sets a new one.
            auto action = std::move(arriveAction);
            arriveAction = nullptr;
            if (action) action();
        }
        return;
    }
    // Reached only at rest, because the flying branch returns before it.
    if (auto scene = Scene(); scene && scene->CheckCollision(*this, "SlingshotAmmo")) Disrupt();
}

}  // namespace Brollo
