/*
 * Both clocks are derived from one elapsed value, so they move together and stand still until
 * SetElapsed changes it. Links, intents and sign-ins are recorded first and then answered with a
 * result fixed in the settings. Log lines sit behind a mutex, which an action that fails in
 * RunAsync also takes when it reports through Log.
 */
#include "platform/headless/HeadlessServices.h"

#include <cstdio>
#include <thread>

namespace Platform {

std::chrono::steady_clock::time_point HeadlessServices::Now() const {
    // Counts from the clock's epoch: an elapsed of 1.5 gives a point 1.5 seconds after it. The
    // explicit cast is required to turn floating seconds into clock ticks.
    return std::chrono::steady_clock::time_point{} +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(elapsed));
}

std::chrono::system_clock::time_point HeadlessServices::WallClock() const {
    return settings.WallClockStart +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
}

void HeadlessServices::Log(std::string_view line) {
    std::lock_guard lock(logMutex);
    lines.emplace_back(line);
    // A string_view need not end in a null character, so the length is passed as the precision.
    if (settings.EchoLog) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> HeadlessServices::LogLines() const {
    std::lock_guard lock(logMutex);
    return lines;
}

ServiceResult HeadlessServices::OpenURL(std::string_view url) {
    urls.emplace_back(url);
    return settings.UrlResult;
}

int HeadlessServices::ProcessorCount() const {
    unsigned n = std::thread::hardware_concurrency();
    // The library returns 0 when the count is unknown; callers still get at least 1.
    return n == 0 ? 1 : static_cast<int>(n);
}

void HeadlessServices::RunAsync(std::function<void()> action) {
    async.Run(std::move(action),
              [this](const char* message) { Log(std::string("** async action failed: ") + message); });
}

ServiceResult HeadlessServices::SendIntent(std::string_view action, std::string_view text) {
    intents.emplace_back(std::string(action), std::string(text));
    return settings.PhoneResult;
}

ServiceResult HeadlessServices::BuildInformation(std::string& out) const {
    // Unless the result is Done, out keeps what the caller had in it.
    if (settings.PhoneResult == ServiceResult::Done) out = settings.BuildInformation;
    return settings.PhoneResult;
}

ServiceResult HeadlessServices::SocialSignIn() {
    ++signIns;
    return settings.PhoneResult;
}

}  // namespace Platform
