#include "engine/core/JexScene2D.h"

#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

JexScene2D::JexScene2D() {
    if (gameHost != nullptr) GraphicsContext = gameHost->GraphicsContext2D;
}

JexMath::Rectangle JexScene2D::CameraRectangle() const {
    return {TruncateToInt(CameraX()), TruncateToInt(CameraY()), JexGame::Instance->ScreenWidth(),
            JexGame::Instance->ScreenHeight()};
}

}  // namespace Jexora
