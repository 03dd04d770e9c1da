#pragma once
#include <string>

namespace Jexora {

/// Writes a line about a save fault to the platform's log (to standard error before there is a
/// platform), for faults that must not stop play.
void LogSaveFault(const std::string& line);

}  // namespace Jexora
