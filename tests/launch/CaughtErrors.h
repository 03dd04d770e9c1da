#pragma once
// Log lines of errors that the game caught and went on from: the host's frame guard, and a start,
// a room or the host's own start-up logging the part that failed.
#include <string>

namespace TestLaunch {

inline bool IsCaughtErrorLine(const std::string& line) {
    return line.rfind("** Exception", 0) == 0 || line.find("failed with:") != std::string::npos;
}

}  // namespace TestLaunch
