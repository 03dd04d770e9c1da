#pragma once

namespace Jexora {

/// The phases of one fading credit line.
enum class ECreditFadeState { In, Show, Out, Between };

}  // namespace Jexora
