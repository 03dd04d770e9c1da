/*
 * Draws a filled rectangle at the object's position while its room lies in the current room's zone
 * and it is within view. Draw moves destRect there each time, so DestRect() tells where it was
 * last drawn, not where the object is now. Width and Height serve the view test through the
 * bounding box.
 */
#include "adventure/hud/RectangularLight.h"

#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"

namespace Questrel {

using Jexora::JexGame;

RectangularLight::RectangularLight(int width, int height, Jexora::JexColor color) : destRect(0, 0, width, height) {
    Color = color;
    Width = static_cast<float>(width);
    Height = static_cast<float>(height);
}

void RectangularLight::Draw() {
    AdventureGameState* state = AdventureGameState::Instance;
    Questrel::Room* own = Room();
    Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
    if (!own || !current || own->Zone != current->Zone) return;
    auto scene = Scene();
    if (!scene || !GraphicsContext() || !JexGame::Instance) return;
    const JexMath::Rectangle box = BoundingBox();
    if (scene->OutsideView(X, Y, static_cast<float>(box.Right()), static_cast<float>(box.Bottom()))) return;
    destRect.X = Jexora::TruncateToInt(X);
    destRect.Y = Jexora::TruncateToInt(Y);
    // The tint goes on a copy; applied to Color itself it would build up from frame to frame.
    Jexora::JexColor color = Color;
    if (IsLit) color = color * own->LightColor();
    GraphicsContext()->DrawRectangle(destRect, Depth(), color);
}

}  // namespace Questrel
