/*
 * Derives the view and the direction vectors from one quaternion and a position at each call, so
 * nothing needs refreshing after a turn; the order of turns matters, because each is multiplied
 * onto the last.
 */
#include "engine/core3d/FPSCamera.h"

namespace Jexora {

using JexMath::Matrix;
using JexMath::Quaternion;
using JexMath::Vector3;

Vector3 FPSCamera::Up() const { return Vector3::Transform({0, 1, 0}, Matrix::CreateFromQuaternion(rotation)); }

Vector3 FPSCamera::Forward() const { return Vector3::Transform({0, 0, 1}, Matrix::CreateFromQuaternion(rotation)); }

Vector3 FPSCamera::Right() const { return Vector3::Transform({1, 0, 0}, Matrix::CreateFromQuaternion(rotation)); }

void FPSCamera::ChangePitch(float pitch) { rotation = rotation * Quaternion::CreateFromAxisAngle({1, 0, 0}, pitch); }

void FPSCamera::ChangeYaw(float yaw) { rotation = rotation * Quaternion::CreateFromAxisAngle({0, 1, 0}, yaw); }

void FPSCamera::ChangeRoll(float roll) { rotation = rotation * Quaternion::CreateFromAxisAngle({0, 0, 1}, roll); }

// LookAtLH takes a point, hence the position plus Forward.
Matrix FPSCamera::GetViewMatrix() const { return Matrix::LookAtLH(position, position + Forward(), Up()); }

}  // namespace Jexora
