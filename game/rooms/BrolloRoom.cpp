/*
 * Gives rooms their place, sky background and grey light. A room takes its size from its backdrop,
 * sits on a grid of whole rooms, or is placed later through InitializeRoom. The sky colour is
 * stored at InitializeRoom and again on each Update, and BackgroundColor scales the stored value
 * when asked.
 */
#include "game/rooms/BrolloRoom.h"

#include <memory>

#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"

namespace Brollo {

using Jexora::JexColor;
using Jexora::JexGame;
using Questrel::AdventureGameState;

namespace {

JexColor Grey(float level) { return JexColor(level, level, level, 1.0f); }

// Runs before the base class is built, so the game must already be able to supply the image;
// otherwise the throw leaves no room behind.
JexMath::Rectangle BackdropRectangle(float startX, float startY, const std::string& backdropName) {
    auto image = JexGame::Instance ? JexGame::Instance->GetImage(backdropName) : nullptr;
    if (!image) throw Jexora::LookupError("BrolloRoom: no backdrop image \"" + backdropName + "\"");
    // The position loses its fraction and the size is scaled: at a PixelScale of 4, a 160 by 90
    // image covers 640 by 360.
    return JexMath::Rectangle(Jexora::TruncateToInt(startX), Jexora::TruncateToInt(startY),
                              image->Width * JexGame::PixelScale, image->Height * JexGame::PixelScale);
}

}  // namespace

BrolloRoom::BrolloRoom(const std::string& backdropName) : SaveableRoom(backdropName) {}

BrolloRoom::BrolloRoom(Questrel::World::MakeKey key, const std::string& zone, float startX, float startY,
                       const std::string& backdropName)
    : SaveableRoom(key, zone, BackdropRectangle(startX, startY, backdropName), backdropName) {
    IsSaveable = true;
}

// Chosen by int arguments, so 2 and 1 mean two room widths across and one room height down, while
// 2.0f and 1.0f would pick the overload that takes a plain position.
BrolloRoom::BrolloRoom(Questrel::World::MakeKey key, const std::string& zone, int startX, int startY,
                       const std::string& backdropName)
    : SaveableRoom(key, zone, static_cast<float>(startX * Room::RoomWidth),
                   static_cast<float>(startY * Room::RoomHeight), backdropName) {
    IsSaveable = true;
}

void BrolloRoom::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    SaveableRoom::InitializeRoom(zone, rectangle);
    UpdateTimeOfDay();
}

void BrolloRoom::Update(float secondsElapsed) {
    SaveableRoom::Update(secondsElapsed);
    UpdateTimeOfDay();
}

void BrolloRoom::UpdateTimeOfDay() {
    // Without a game state the last stored colour stays.
    if (AdventureGameState* state = AdventureGameState::Instance) SetBackgroundColor(state->GetSkyColorPercent(0));
}

JexColor BrolloRoom::BackgroundColor() const { return backgroundColor * Grey(OverallLightLevel); }

JexColor BrolloRoom::LightColor() const { return Grey(LightLevel()); }

void BrolloRoom::Start() { SaveableRoom::Start(); }

}  // namespace Brollo
