#pragma once
#include <string>
#include <vector>

namespace Playtest {

/// "directed PLAY [--seed N] [--frame-time T]": walk-on or freeze; 0 when everything held.
int RunDirected(const std::vector<std::string>& args);

}  // namespace Playtest
