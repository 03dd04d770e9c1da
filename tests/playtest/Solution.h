#pragma once
// The game's solution as steps that depend on each other. Each step checks the story's flags as it
// goes, so it can be played again after a relaunch or from wherever play has got to.
#include <functional>
#include <string>
#include <vector>

namespace Playtest {

class Driver;

struct Step {
    std::string Name;
    /// Indices of the steps that must be done first.
    std::vector<int> After;
    /// Whether what the step achieves is already there.
    std::function<bool(Driver&)> Done;
    std::function<void(Driver&)> Play;
};

/// The intro skipped the way a player does: any input shows "Skip", then "Skip".
void SkipIntro(Driver& d);

std::vector<Step> Solution();

}  // namespace Playtest
