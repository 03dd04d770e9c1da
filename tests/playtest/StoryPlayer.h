#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// `story`: plays the game's whole solution from launch to the closing popup.
int RunStory(const std::vector<std::string>& args);

}  // namespace Playtest
