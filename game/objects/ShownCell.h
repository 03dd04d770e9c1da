#pragma once
#include <cstdlib>

#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Brollo {

/// The sprite-sheet cell an animation shows now (a mirrored entry gives its own cell), or -1 when
/// it shows none.
inline int ShownCell(const Jexora::JexAnimation& animation) {
    const auto& sequence = animation.CurrentSequence();
    if (!sequence || !sequence->Frames) return -1;
    int index = animation.CurrentFrame();
    if (index < 0 || index >= static_cast<int>(sequence->Frames->size())) return -1;
    return std::abs(sequence->Frames->at(static_cast<std::size_t>(index)));
}

}  // namespace Brollo
