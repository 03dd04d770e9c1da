#pragma once

namespace Questrel {

/// Where a new room lies relative to one already placed.
enum class ERoomPosition { Above = 0, Below = 1, ToRight = 2, ToLeft = 3 };

}  // namespace Questrel
