/*
 * Provides the desktop's log, random seed, link opening and background actions. Failures in links
 * and background actions are reported through Log, which writes whole lines under one lock.
 */
#include "platform/desktop/DesktopServices.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>
#include <random>
#include <string>

namespace Platform {
namespace {
std::mutex logMutex;
}

std::uint32_t DesktopServices::RandomSeed() const {
    std::random_device device;
    return device();
}

void DesktopServices::Log(std::string_view line) {
    std::lock_guard lock(logMutex);
    // The length is passed as the precision because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

bool DesktopServices::PlainLink(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool later = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // Digits and signs may not come first: "a+b:c" passes, while "-a:b" and "1a:b" fail.
        if (!letter && !(i > 0 && later)) return false;
    }
    for (char c : url) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and rejected without
        // the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

ServiceResult DesktopServices::OpenURL(std::string_view url) {
    // SDL starts the desktop's link handler directly, with the link as one argument; a link that
    // does not start with a scheme could be read by that handler as an option.
    if (!PlainLink(url)) {
        Log("** not a link: " + std::string(url));
        return ServiceResult::Failed;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log(std::string("** cannot open link: ") + SDL_GetError());
        return ServiceResult::Failed;
    }
    return ServiceResult::Done;
}

int DesktopServices::ProcessorCount() const { return SDL_GetCPUCount(); }

void DesktopServices::RunAsync(std::function<void()> action) {
    // The failure handler uses this object, so it must outlive running actions; SdlPlatform calls
    // WaitForAsync first in its destructor.
    async.Run(std::move(action),
              [this](const char* message) { Log(std::string("** async action failed: ") + message); });
}

}  // namespace Platform
