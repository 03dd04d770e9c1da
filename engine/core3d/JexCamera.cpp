/*
 * Gives derived cameras their starting viewport and a projection computed afresh from the current
 * fields.
 */
#include "engine/core3d/JexCamera.h"

#include <cmath>

#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"

namespace Jexora {

JexCamera::JexCamera() : fieldOfView(JexUtil::ToRadians(45)) {
    if (const JexGame* game = JexGame::Instance) {
        viewportWidth = game->ScreenWidth();
        viewportHeight = game->ScreenHeight();
    }
}

JexMath::Matrix JexCamera::GetProjectionMatrix() const {
    // 800 x 600 pixels at a scale of 2 show 400 x 300 world units.
    if (IsOrthographic)
        return JexMath::Matrix::CreateOrthographicLH(static_cast<float>(viewportWidth) / OrthographicScale,
                                                     static_cast<float>(viewportHeight) / OrthographicScale, nearPlane,
                                                     farPlane);
    // The height is a divisor, so a camera built without a game needs its viewport set first.
    return JexMath::Matrix::PerspectiveFovLH(
        fieldOfView, static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight), nearPlane, farPlane);
}

float JexCamera::GetDistanceForWidth(float width) const {
    // At 90 degrees the half tangent is 1, so a width of 10 gives 5.
    const auto halfTangent = static_cast<float>(std::tan(static_cast<double>(fieldOfView) * 0.5));
    return width / (halfTangent * 2);
}

}  // namespace Jexora
