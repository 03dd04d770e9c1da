/*
 * Fills the current room's zone with drifting clouds and keeps them circling within its width.
 * AddClouds stores the zone's extent in the static minX and maxX, which Update reads for every
 * cloud, so a call for another zone also moves the bounds of clouds made earlier. Draw skips
 * clouds outside the view and follows the time of day's light level.
 */
#include "adventure/hud/Cloud.h"

#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/Zone.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"

namespace Questrel {

using Jexora::JexGame;

Cloud::Cloud(const std::string& imageName) {
    if (JexGame::Instance) SetImage(JexGame::Instance->GetImage(imageName));
}

void Cloud::AddClouds() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !state->Scene || !state->CurrentRoom())
        throw Jexora::InvalidOperation("Cloud::AddClouds: no current room in the in-game state");
    // The loop below advances by a share of this width, so a width of zero would never let it end.
    if (Room::RoomWidth <= 0) throw Jexora::InvalidOperation("Cloud::AddClouds: no default room width");
    if (!JexGame::Random) throw Jexora::InvalidOperation("Cloud::AddClouds: no random generator");
    float minY = 0;
    float maxY = 0;
    state->GetZone(state->CurrentRoom()->Zone).GetZoneRectangle(minX, minY, maxX, maxY);
    cloudBucket = std::make_shared<Jexora::RandomBucket<std::string>>(JexGame::Random);
    cloudBucket->Add("Cloud1", 1).Add("Cloud2", 2);
    Jexora::JexRandom& random = *JexGame::Random;
    const float pixel = static_cast<float>(JexGame::PixelScale);
    float x = minX;
    float depth = 0.99f;
    while (x < maxX) {
        auto cloud = std::make_shared<Cloud>(cloudBucket->Choose());
        cloud->SetDepth(depth);
        cloud->X = x;
        cloud->Y = static_cast<float>(random.Next(20) - 15) * pixel;
        cloud->DX = random.Next() * 2.5f * pixel + 2;
        state->Scene->AddObject(cloud);
        // Each cloud gets its own depth, 0.99, 0.9901, 0.9902 and so on, so overlapping clouds
        // don't compete for the same one.
        depth += 0.0001f;
        // A draw of 0.5 gives a step of 0.75 room widths.
        x += (random.Next() * 0.5f + 0.5f) * static_cast<float>(Room::RoomWidth);
    }
}

void Cloud::Update(float secondsElapsed) {
    JexEntity::Update(secondsElapsed);
    // A cloud past the right end restarts with its right edge on minX, so it slides in instead of
    // popping up.
    if (X > maxX)
        X = minX - Width;
    else if (static_cast<float>(BoundingBox().Right()) < minX)
        X = maxX;
}

void Cloud::Draw() {
    auto scene = Scene();
    if (!scene) return;
    const JexMath::Rectangle box = BoundingBox();
    if (scene->OutsideView(X, Y, static_cast<float>(box.Right()), static_cast<float>(box.Bottom()))) return;
    JexEntity::Draw();
    AdventureGameState* state = AdventureGameState::Instance;
    const float light = state && state->TimeOfDayColor ? state->TimeOfDayColor->LightLevel : 1.0f;
    // The light scales the whole colour, so the alpha is kept aside and put back.
    const std::uint8_t alpha = Color.A;
    Color = Jexora::JexColor::White * light;
    Color.A = alpha;
}

}  // namespace Questrel
