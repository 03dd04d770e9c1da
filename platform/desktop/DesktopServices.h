#pragma once
// The desktop services: the real clocks, links through SDL, a log on standard error, and no phone
// services.
#include "platform/Services.h"
#include "platform/common/AsyncRunner.h"

namespace Platform {

class DesktopServices : public IServices {
public:
    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
    std::chrono::system_clock::time_point WallClock() const override { return std::chrono::system_clock::now(); }
    std::uint32_t RandomSeed() const override;
    void Log(std::string_view line) override;
    ServiceResult OpenURL(std::string_view url) override;
    int ProcessorCount() const override;
    void RunAsync(std::function<void()> action) override;
    bool IsDevelopmentEnvironment() const override { return true; }
    ServiceResult SendIntent(std::string_view, std::string_view) override { return ServiceResult::NotAvailable; }
    ServiceResult BuildInformation(std::string&) const override { return ServiceResult::NotAvailable; }
    ServiceResult SocialSignIn() override { return ServiceResult::NotAvailable; }

    /// True for "scheme:rest" with a plain scheme and no control characters, the only links handed on.
    static bool PlainLink(std::string_view url);
    void WaitForAsync() { async.JoinAll(); }

private:
    AsyncRunner async;
};

}  // namespace Platform
