/*
 * Hands a fault line to the platform's log, falling back to standard error when that throws.
 */
#include "engine/save/SaveLog.h"

#include <iostream>

#include "platform/Platform.h"

namespace Jexora {

void LogSaveFault(const std::string& line) {
    try {
        Platform::Current().Services().Log(line);
        return;
    } catch (const std::exception&) {
    }
    std::cerr << line << '\n';
}

}  // namespace Jexora
