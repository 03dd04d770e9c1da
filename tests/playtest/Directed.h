#pragma once
#include <string>
#include <vector>

namespace Playtest {

/// "directed PLAY [--seed N] [--frame-time T]": walk-on, freeze or rest; 0 when everything held.
int RunDirected(const std::vector<std::string>& args);

}  // namespace Playtest
