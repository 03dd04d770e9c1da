#pragma once

namespace Questrel {

/// The hint style of the action context display.
enum class EActionContextDisplayType { Keyboard = 0, GamePad = 1, Touch = 2 };

}  // namespace Questrel
