#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// `story`: plays the game's whole solution from launch to the closing popup.
int RunStory(const std::vector<std::string>& args);
/// `monkey`: random input from a random stage of the story, then the story to its end.
int RunMonkey(const std::vector<std::string>& args);

}  // namespace Playtest
