/*
 * Lights open-air rooms by the time of day and removes their ceiling.
 */
#include "game/rooms/OutsideRoom.h"

#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/state/AdventureGameState.h"

namespace Brollo {

using Jexora::JexColor;

float OutsideRoom::LightLevel() const {
    auto* state = Questrel::AdventureGameState::Instance;
    // Full brightness stands in when there is no game state or time-of-day colour.
    return state && state->TimeOfDayColor ? state->TimeOfDayColor->LightLevel : 1.0f;
}

void OutsideRoom::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    BrolloRoom::InitializeRoom(zone, rectangle);
    SetHasCeiling(false);
}

void OutsideRoom::UpdateTimeOfDay() {
    BrolloRoom::UpdateTimeOfDay();
    // LightLevel is virtual, so a subclass's override also drives this tint.
    SetLightColor(JexColor::White * LightLevel());
}

}  // namespace Brollo
