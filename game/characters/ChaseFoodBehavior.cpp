/*
 * Makes the dog run to the nearest landed scrap, eat it and look for the next. Update holds the
 * present scrap through a weak pointer, so the chase never keeps a scrap alive. Eating clears that
 * pointer and schedules TryStop, while the following updates already search again; a scrap found
 * in the meantime makes TryStop do nothing.
 */
#include "game/characters/ChaseFoodBehavior.h"

#include <limits>

#include "adventure/actors/BehavingActor.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/FoodPiece.h"

namespace Brollo {

ChaseFoodBehavior::ChaseFoodBehavior() {
    ControlsAnimation = false;
    CanBeInterrupted = false;
}

void ChaseFoodBehavior::TryStop() {
    if (foodPiece.expired()) StopBehavior(true);
}

void ChaseFoodBehavior::Update(float seconds) {
    // Keeps this object alive to the end of the method, even if the base update ends the behaviour
    // and its owner lets go of it.
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    ActorBehavior::Update(seconds);
    Questrel::BehavingActor* dog = Actor;
    if (!dog || dog->CurrentBehavior() != this) return;
    std::shared_ptr<FoodPiece> piece = foodPiece.lock();
    // A scrap that faded out before the dog got there is simply forgotten.
    if (piece && !piece->Scene()) piece.reset();
    if (!piece) {
        foodPiece.reset();
        auto scene = dog->Scene();
        std::shared_ptr<Jexora::Jex2DCollidableObject> closest;
        if (scene)
            closest = scene->FindClosest(*dog, "FoodPiece", std::numeric_limits<float>::max(),
                                         [](Jexora::Jex2DCollidableObject& member) {
                                             auto* scrap = dynamic_cast<FoodPiece*>(&member);
                                             // True marks a member to pass over: anything that is
                                             // no scrap, and a scrap that has not bounced yet.
                                             return !scrap || !scrap->HasBounced;
                                         });
        piece = std::dynamic_pointer_cast<FoodPiece>(closest);
        if (!piece) {
            ate = false;
            return;
        }
        foodPiece = piece;
        ate = false;
    }
    if (!dog->BoundingBox().Intersects(piece->BoundingBox())) {
        // A new run is ordered only when the dog stands still, so one under way is not restarted
        // each frame.
        if (dog->DX == 0) dog->GoToX(piece->MidX());
        return;
    }
    if (ate) return;
    dog->Stop();
    if (auto animation = dog->Animation())
        animation->PlaySequence(piece->MidX() > dog->MidX() ? "GestureDownRight" : "GestureDownLeft", 0);
    // The local shared pointer keeps the scrap valid through both removals, from its room and from
    // the scene.
    if (Questrel::Room* room = piece->Room(); room && room->ContainsObject(*piece)) room->RemoveObject(*piece, false);
    if (auto scene = piece->Scene()) scene->RemoveObject(piece);
    foodPiece.reset();
    DoAction([this] { TryStop(); }, 1);
    ate = true;
}

}  // namespace Brollo
