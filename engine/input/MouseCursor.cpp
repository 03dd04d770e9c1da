/*
 * Draws a crosshair centred on the last position given to Update. The owner calls Update with new
 * coordinates and then Draw, since Draw itself does not read the mouse.
 */
#include "engine/input/MouseCursor.h"

#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexDrawable.h"

namespace Jexora {

// With no game instance, the drawable is built on a null image and gets no scene.
MouseCursor::MouseCursor(const std::string& textureName, JexColor color, float scale)
    : crosshairTexture(std::make_shared<JexDrawable>(JexGame::Instance ? JexGame::Instance->GetImage(textureName)
                                                                       : std::shared_ptr<JexImage>())) {
    crosshairTexture->SetDepth(0);
    crosshairTexture->Color = JexColor::White;
    crosshairTexture->SetScale(1);
    crosshairTexture->Visible = true;
    // The crosshair draws through the UI scene's context but is not one of its objects.
    if (JexGame::Instance)
        if (std::shared_ptr<JexScene2D> scene = JexGame::Instance->UIScene()) crosshairTexture->SetScene(scene);
}

MouseCursor::~MouseCursor() = default;

void MouseCursor::Update(float x, float y) {
    screenPosition = {x, y};
    // X and Y are the image's top left corner, so half its size is taken off: a 32 pixel wide
    // image at x = 100 starts at 84.
    crosshairTexture->X = x - crosshairTexture->Width / 2;
    crosshairTexture->Y = y - crosshairTexture->Height / 2;
}

void MouseCursor::Draw() { crosshairTexture->Draw(); }

}  // namespace Jexora
