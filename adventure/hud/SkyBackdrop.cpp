/*
 * Paints the time of day's gradient into a small image and draws it enlarged over the screen. The
 * constructor only sizes the image; UpdateImage fills it and has to be called again when the
 * colour changes. Draw then pins it to the camera horizontally and to the ground vertically.
 */
#include "adventure/hud/SkyBackdrop.h"

#include <cmath>
#include <memory>

#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

int CeilDiv(int value, int divisor) {
    return Jexora::TruncateToInt(std::ceil(static_cast<double>(value) / static_cast<double>(divisor)));
}

}  // namespace

SkyBackdrop::SkyBackdrop() {
    const int cell = 2 * JexGame::PixelScale;
    if (!JexGame::Instance || cell <= 0) throw Jexora::InvalidOperation("SkyBackdrop: no running game");
    // Rounded up so no strip stays bare: a height of 725 with cells of 6 gives 121 rows, which
    // cover 726.
    const int height = std::max(1, CeilDiv(JexGame::Instance->ScreenHeight(), cell));
    const int width = std::max(1, CeilDiv(JexGame::Instance->ScreenWidth(), cell));
    SetImage(std::make_shared<Jexora::JexImage>(8, height, true));
    SetScale(static_cast<float>(cell));
    // The source is as wide as the screen in cells, not as the 8 columns of the image. UpdateImage
    // gives all columns of a row one colour, so the column sampled makes no difference.
    SetSrcRectangle({0, 0, width, height});
    SetDepth(0.9999f);
}

void SkyBackdrop::UpdateImage() {
    AdventureGameState* state = AdventureGameState::Instance;
    std::shared_ptr<Jexora::JexImage> sky = Image();
    if (!state || !state->TimeOfDayColor || !sky) return;
    const int width = sky->Width;
    const int height = sky->Height;
    for (int row = 0; row < height; ++row) {
        // The position stays below 1: with 120 rows the last one asks for 119 / 120.
        const Jexora::JexColor color =
            state->TimeOfDayColor->GetGradientColor(static_cast<float>(row) / static_cast<float>(height));
        for (int column = 0; column < width; ++column) sky->SetPixel(column, row, color);
    }
    sky->UpdateImageData();
}

float SkyBackdrop::GroundHeight() {
    AdventureGameState* state = AdventureGameState::Instance;
    const float screenHeight = JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenHeight()) : 0.0f;
    Room* current = state ? state->CurrentRoom() : nullptr;
    if (!current) return screenHeight;
    Room* ground = state->GetContainingRoom(current->Zone, 0, 0);
    return ground ? ground->Height : screenHeight;
}

void SkyBackdrop::Draw() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !state->Scene || !JexGame::Instance) return;
    X = state->Scene->CameraX();
    // With the ground at 600 and a screen 720 high, Y is -120 and the sky ends at 600.
    Y = GroundHeight() - static_cast<float>(JexGame::Instance->ScreenHeight());
    JexDrawable::Draw();
}

}  // namespace Questrel
