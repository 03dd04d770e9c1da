/*
 * Derives the gesture distance limit from the screen density.
 */
#include "engine/input/JexGesture.h"

#include "engine/core/JexGame.h"

namespace Jexora {

float JexGesture::MaxStationaryDistance() {
    // 160 pixels per inch give 40; without a game instance the limit is 0.
    return JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenPPI()) * 0.25f : 0.0f;
}

}  // namespace Jexora
