/*
 * Lets a test script what the platform answers and inspect what was asked of it. The Settings
 * given to the constructor fix the answers, SetElapsed drives both clocks, and the accessors
 * return the recorded requests. Work passed to RunAsync should be joined with WaitForAsync before
 * a test reads what it produced.
 */
#pragma once
// The headless services: a clock that moves only with the frames, a fixed seed, and every log
// line, link and phone request kept for tests.
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/Services.h"
#include "platform/common/AsyncRunner.h"

namespace Platform {

class HeadlessServices : public IServices {
public:
    struct Settings {
        std::uint32_t Seed = 1;
        bool DevelopmentEnvironment = true;
        bool EchoLog = false;
        std::chrono::system_clock::time_point WallClockStart;
        ServiceResult UrlResult = ServiceResult::Done;
        // Shared by SendIntent, BuildInformation and SocialSignIn; the intents and sign-ins are
        // recorded even when the answer is NotAvailable.
        ServiceResult PhoneResult = ServiceResult::NotAvailable;
        std::string BuildInformation;
    };

    explicit HeadlessServices(Settings settings) : settings(std::move(settings)) {}

    std::chrono::steady_clock::time_point Now() const override;
    std::chrono::system_clock::time_point WallClock() const override;
    std::uint32_t RandomSeed() const override { return settings.Seed; }
    void Log(std::string_view line) override;
    ServiceResult OpenURL(std::string_view url) override;
    int ProcessorCount() const override;
    void RunAsync(std::function<void()> action) override;
    bool IsDevelopmentEnvironment() const override { return settings.DevelopmentEnvironment; }
    ServiceResult SendIntent(std::string_view action, std::string_view text) override;
    ServiceResult BuildInformation(std::string& out) const override;
    ServiceResult SocialSignIn() override;

    // Replaces the total and does not add to it, so a smaller value moves both clocks back.
    void SetElapsed(double seconds) { elapsed = seconds; }
    void SetDevelopmentEnvironment(bool on) { settings.DevelopmentEnvironment = on; }
    /// Waits for every action given to RunAsync.
    void WaitForAsync() { async.JoinAll(); }
    std::vector<std::string> LogLines() const;
    // Refers to the live list, which later OpenURL calls extend, whereas LogLines returns a copy.
    const std::vector<std::string>& OpenedUrls() const { return urls; }
    const std::vector<std::pair<std::string, std::string>>& Intents() const { return intents; }
    int SignInRequests() const { return signIns; }

private:
    Settings settings;
    double elapsed = 0;
    // Mutable so that the const LogLines can lock it.
    mutable std::mutex logMutex;
    std::vector<std::string> lines;
    std::vector<std::string> urls;
    std::vector<std::pair<std::string, std::string>> intents;
    int signIns = 0;
    // Declared last and so destroyed first, while the mutex and lines used by its failure callback
    // still exist.
    AsyncRunner async;
};

}  // namespace Platform
