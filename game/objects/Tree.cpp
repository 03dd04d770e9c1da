/*
 * Sheds leaves from points marked in the tree's own art. The constructor reads the points once;
 * Update then rolls a random number and on a hit emits one leaf from a random point. The particle
 * type is registered on the way to the first leaf, and later leaves find it already there.
 */
#include "game/objects/Tree.h"

#include <memory>

#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationCoordinates.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/LitDriftParticle.h"
#include "game/rooms/GameRooms.h"

namespace Brollo {

using Jexora::JexColor;
using Questrel::AdventureGameState;

namespace {

const JexColor LeafColor(243, 186, 37);

}  // namespace

Tree::Tree() : SimpleWallObject("Tree") {
    auto animation = std::make_shared<Jexora::JexAnimation>("Tree");
    SetAnimation(animation);
    depth = 0.95f;
    // Red selects the marks to read. Without coordinates leafCoords stays empty, and Update never
    // emits a leaf.
    if (auto coordinates = animation->GetCoordinates("CoordsLeaves", JexColor::Red))
        leafCoords = coordinates->Coordinates;
}

void Tree::RegisterLeafParticle() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !state->PixelParticleSystem) return;
    Questrel::Room* room = state->FindRoom("FrontYard");
    if (!room) return;
    try {
        // The lookup throws for an unknown type, which is the expected path for the first leaf:
        // the empty catch lets registration go on below.
        state->PixelParticleSystem->GetParticleType(LeafParticleType);
        return;
    } catch (const Jexora::LookupError&) {
    }
    auto leaf = std::make_shared<LitDriftParticle>();
    leaf->Color = LeafColor;
    leaf->Duration = 10;
    leaf->DurationRand = 0.5f;
    leaf->DriftDX = 20;
    leaf->DriftDY = 30;
    leaf->DriftDelta = 60;
    leaf->BaseY = room->FloorBack();
    leaf->Fade = true;
    state->PixelParticleSystem->AddParticleType(LeafParticleType, leaf);
}

void Tree::Update(float secondsElapsed) {
    SimpleWallObject::Update(secondsElapsed);
    // A tree without a room stops here too, since a dynamic_cast of null gives null.
    if (!dynamic_cast<FrontYard*>(room) || leafCoords.empty() || !Jexora::JexGame::Random) return;
    // The chance is 0.003 per update, so at 60 updates a second a tree drops a leaf about every
    // 5.6 seconds.
    if (Jexora::JexGame::Random->NextDouble() >= 0.003) return;
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !state->PixelParticleSystem) return;
    RegisterLeafParticle();
    const JexMath::Point& point =
        leafCoords.at(static_cast<std::size_t>(Jexora::JexGame::Random->Next(static_cast<int>(leafCoords.size()))));
    // The points are in art pixels from the tree's corner, so Px scales them first. At tree depth
    // 0.95 the leaf gets 0.949, just in front.
    state->PixelParticleSystem->Emit(LeafParticleType, X + Px(static_cast<float>(point.X)),
                                     Y + Px(static_cast<float>(point.Y)), depth - 0.001f, LeafColor);
}

}  // namespace Brollo
