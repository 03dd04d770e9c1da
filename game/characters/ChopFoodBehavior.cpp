/*
 * Turns the chopping animation into sounds and flying scraps. Each Update compares the sprite cell
 * now shown with the one remembered from the last pass, and a difference counts as one chop.
 * StartBehavior clears that memory, so a new session begins without a chop. ForceChop is set from
 * outside, as the crow does in its intro, and is used up by the next chop.
 */
#include "game/characters/ChopFoodBehavior.h"

#include <cstdlib>
#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/FoodPiece.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

namespace {

/// The sprite cell shown now, or -1 without one.
int ShownFrame(const Questrel::BehavingActor& actor) {
    auto animation = actor.Animation();
    if (!animation || !animation->CurrentSequence()) return -1;
    const auto& sequence = *animation->CurrentSequence();
    const int index = animation->CurrentFrame();
    if (index < 0 || index >= sequence.FrameCount()) return -1;
    return sequence.Frames->at(static_cast<std::size_t>(index));
}

}  // namespace

ChopFoodBehavior::ChopFoodBehavior() {
    ControlsAnimation = true;
    CanBeInterrupted = false;
}

void ChopFoodBehavior::StartBehavior() {
    SimpleInteractBehavior::StartBehavior();
    lastAnimationFrame = -1;
}

void ChopFoodBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    SimpleInteractBehavior::Update(seconds);
    Questrel::BehavingActor* chopper = Actor;
    Questrel::AdventureGameState* state = GameWorld::State();
    if (!chopper || !state) return;
    Questrel::Room* room = chopper->Room();
    // Outside the zone of the current room there is neither sound nor scrap, and the remembered
    // cell stays as it was.
    if (!GameWorld::SameZone(room, state->CurrentRoom())) return;
    const int frame = ShownFrame(*chopper);
    if (lastAnimationFrame != -1 && lastAnimationFrame != frame) {
        if (Jexora::JexGame::Instance)
            Jexora::JexGame::Instance->PlaySound("Chop", chopper->Volume(), 1 + GameWorld::Random() * 0.25f, 0);
        // An unforced chop flings a scrap about one time in five.
        if (ForceChop || GameWorld::Random() < 0.2f) {
            ForceChop = false;
            if (state->Scene) {
                auto piece = std::make_shared<FoodPiece>(Jexora::JexColor(205, 107, 11));
                piece->SetRoom(room);
                piece->FloorLevel = room->FloorMid();
                piece->SetMidPoint(chopper->MidPoint());
                piece->SetDepth(chopper->Depth() + 0.001f);
                state->Scene->AddObject(piece);
                // Sideways speed is Px(5) plus up to Px(10), with an even chance of either
                // direction; the negative DY below throws the scrap upward.
                float dx = Px(5) + GameWorld::Random() * Px(10);
                if (GameWorld::Random() < 0.5f) dx = -dx;
                piece->DX = dx;
                piece->DY = -(Px(10) + GameWorld::Random() * Px(10));
            }
        }
    }
    lastAnimationFrame = frame;
}

}  // namespace Brollo
