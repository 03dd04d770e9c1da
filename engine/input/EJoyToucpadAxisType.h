#pragma once

namespace Jexora {

/// Which of an on-screen joystick pad's two values an axis reads.
enum class EJoyToucpadAxisType { Horizontal = 0, Vertical = 1 };

}  // namespace Jexora
