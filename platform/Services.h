#pragma once
// The services seam: time, randomness, links, logging, threads and what only some devices have.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// The answer of a service the device may lack. The desktop never pretends to succeed.
enum class ServiceResult : std::uint8_t { Done, NotAvailable, Failed };

class IServices {
public:
    virtual ~IServices() = default;

    virtual std::chrono::steady_clock::time_point Now() const = 0;
    virtual std::chrono::system_clock::time_point WallClock() const = 0;
    virtual std::uint32_t RandomSeed() const = 0;

    virtual void Log(std::string_view line) = 0;
    /// Opens a link with the system's handler; never through a shell.
    virtual ServiceResult OpenURL(std::string_view url) = 0;
    virtual int ProcessorCount() const = 0;
    virtual void RunAsync(std::function<void()> action) = 0;

    /// True inside the development environment: mouse and desktop key mappings are then on.
    virtual bool IsDevelopmentEnvironment() const = 0;

    // Phone-only services.
    virtual ServiceResult SendIntent(std::string_view action, std::string_view text) = 0;
    virtual ServiceResult BuildInformation(std::string& out) const = 0;
    virtual ServiceResult SocialSignIn() = 0;
    /// The social service's local user: signed in, and the name (empty when there is no local user).
    virtual bool SocialUserAuthenticated() const { return false; }
    virtual std::string SocialUserName() const { return {}; }
    virtual ServiceResult SocialReportScore(std::string_view boardId, std::int64_t score) {
        return ServiceResult::NotAvailable;
    }
    virtual ServiceResult SocialReportProgress(std::string_view achievementId, double percent) {
        return ServiceResult::NotAvailable;
    }
    /// The service's own leaderboard screen; an empty board id shows every board.
    virtual ServiceResult SocialShowLeaderboards(std::string_view boardId, bool allTime) {
        return ServiceResult::NotAvailable;
    }
    /// Hands a file (a "file://" link) of the given MIME type to the device's share function.
    virtual ServiceResult ShareFile(std::string_view fileUri, std::string_view mimeType) {
        return ServiceResult::NotAvailable;
    }
};

}  // namespace Platform
