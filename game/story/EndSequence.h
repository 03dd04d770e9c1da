#pragma once
#include "engine/core/ScriptedSequence.h"

namespace Brollo {

/// The ending: dinner with the family, a fade to the night kitchen where the player and the cat
/// have the pie to themselves, the music and then the end credits. It stays in the scene.
class EndSequence : public Jexora::ScriptedSequence {
public:
    EndSequence();

    /// Step 6: the house at night with the pie on the kitchen table.
    static void ShowNightScene();
};

}  // namespace Brollo
