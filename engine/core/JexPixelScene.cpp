/*
 * Gives the 2D scene a camera that drifts by its velocity and a view matrix in whole pixels. The
 * stored position keeps its fraction, so slow movement still adds up.
 */
#include "engine/core/JexPixelScene.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/math/Vector3.h"

namespace Jexora {

JexMath::Matrix JexPixelScene::GetCameraTransform() {
    // Scene y grows downward and world y upward, hence the signs.
    return JexMath::Matrix::CreateTranslation(JexMath::Vector3(-Whole(cameraX), Whole(cameraY), 0.0f));
}

void JexPixelScene::Update(float secondsElapsed) {
    // The camera moves first, so objects updated below already see its new position.
    SetCameraX(CameraX() + CameraDX() * secondsElapsed);
    SetCameraY(CameraY() + CameraDY() * secondsElapsed);
    JexScene::Update(secondsElapsed);
}

void JexPixelScene::DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) {
    const auto& white = JexGame::Instance->SingleWhitePixelImage;
    if (!white) throw InvalidOperation("JexPixelScene::DrawRectangle: the game has no SingleWhitePixelImage");
    Context().DrawImage(*white, depth, emptySrc, destRect, color);
}

}  // namespace Jexora
