/*
 * Keeps one unowned pointer to the platform; after SetCurrent(nullptr), Current throws until
 * another is set.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace Platform {
namespace {
IPlatform* current = nullptr;
}

IPlatform& Current() {
    if (current == nullptr) throw std::logic_error("no platform has been set");
    return *current;
}

void SetCurrent(IPlatform* platform) { current = platform; }

}  // namespace Platform
