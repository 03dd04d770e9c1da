#pragma once

namespace Questrel {

/// Where a room object belongs when it is placed: on one of the three floor lines, on the wall,
/// on the ceiling, or anywhere.
enum class EItemPlacement { Anywhere, FloorMid, FloorBack, FloorFront, Wall, Ceiling };

}  // namespace Questrel
