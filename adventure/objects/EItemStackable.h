#pragma once

namespace Questrel {

/// How a room object stacks: others stand on it (Top), it stands on others (Bottom), or both.
enum class EItemStackable { None, Top, Bottom, Both };

}  // namespace Questrel
