/*
 * Computes the scale once and keeps it: 200 dots per inch, also assumed without a game, give 5,
 * and 210 give 6.
 */
#include "adventure/hud/ScalableUI.h"

#include <cmath>

#include "engine/core/JexGame.h"

namespace Questrel {

float ScalableUI::Scale() {
    if (!scale) {
        const int ppi = Jexora::JexGame::Instance ? Jexora::JexGame::Instance->ScreenPPI() : 200;
        scale = std::ceil(static_cast<float>(ppi) / 40.0f);
    }
    return *scale;
}

}  // namespace Questrel
