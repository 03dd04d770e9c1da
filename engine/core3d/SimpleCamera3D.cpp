/*
 * Derives the view from the stored position, forward and up.
 */
#include "engine/core3d/SimpleCamera3D.h"

namespace Jexora {

JexMath::Matrix SimpleCamera3D::GetViewMatrix() const {
    return JexMath::Matrix::LookAtLH(position, position + forward, up);
}

}  // namespace Jexora
