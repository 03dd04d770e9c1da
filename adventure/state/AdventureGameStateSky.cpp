// The time of day and the sky colour of the in-game state.
#include "adventure/hud/SkyBackdrop.h"
#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"

namespace Questrel {

void AdventureGameState::UpdateTimeOfDay(float secondsElapsed) {
    TimeOfDay += TimeOfDaySpeed * secondsElapsed;
    if (TimeOfDay > 24) TimeOfDay = 0;
    if (TimeOfDayColor)
        TimeOfDayColor->SetToTimeOfDay(TimeOfDay);
    else
        TimeOfDayColor = std::make_shared<Questrel::TimeOfDayColor>(TimeOfDayColor::GetTimeOfDayColor(TimeOfDay));
    if (skyBackdrop) skyBackdrop->UpdateImage();
}

Jexora::JexColor AdventureGameState::GetSkyColor(float y) const {
    float p = 0;
    if (skyBackdrop && Jexora::JexGame::Instance) {
        const float screenHeight = static_cast<float>(Jexora::JexGame::Instance->ScreenHeight());
        if (screenHeight > 0) p = (y - (SkyBackdrop::GroundHeight() - screenHeight)) / screenHeight;
    }
    // The kept colour is read in place, not copied: its gradients are lists, and rooms ask for the
    // sky many times a frame.
    if (TimeOfDayColor) return TimeOfDayColor->GetGradientColor(p);
    return TimeOfDayColor::GetTimeOfDayColor(TimeOfDay).GetGradientColor(p);
}

Jexora::JexColor AdventureGameState::GetSkyColorPercent(float percent) const {
    const float p = skyBackdrop ? percent : 0;
    if (TimeOfDayColor) return TimeOfDayColor->GetGradientColor(p);
    return TimeOfDayColor::GetTimeOfDayColor(TimeOfDay).GetGradientColor(p);
}

}  // namespace Questrel
