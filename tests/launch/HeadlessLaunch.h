#pragma once
// The whole game on the headless platform: the game's own host over a platform of its own, with the
// engine's process-wide settings as a new process finds them. Tests, fuzzers and benchmarks launch
// the game many times in one process, so a launch puts back on the way out what it changed.
#include <memory>

#include "platform/headless/HeadlessPlatform.h"

namespace Jexora {
class EngineHostApp;
class JexGame;
}  // namespace Jexora
namespace Brollo {
class BrolloEngineHost;
class InGame;
}  // namespace Brollo

namespace TestLaunch {

class HeadlessLaunch {
public:
    /// Makes the platform, current from now on, and the game's host; nothing runs before Start.
    explicit HeadlessLaunch(const Platform::HeadlessOptions& options);
    /// Drops the game as a killed process would: the world is stopped, but no exit hook runs and
    /// nothing is saved.
    ~HeadlessLaunch();
    HeadlessLaunch(const HeadlessLaunch&) = delete;
    HeadlessLaunch& operator=(const HeadlessLaunch&) = delete;

    /// Starts the game with the host's own app.
    void Start();
    /// Starts the game with a wrapper that passes the platform's calls on to App().
    void Start(Platform::IApp& wrapper);

    Platform::HeadlessPlatform& Headless() const { return *platform; }
    Brollo::BrolloEngineHost& Host() const { return *host; }
    /// What the platform calls: the host's loop.
    Jexora::EngineHostApp& App() const { return *app; }
    Jexora::JexGame& Game() const;
    /// The in-game state; throws when the game has none yet.
    Brollo::InGame& State() const;

private:
    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<Brollo::BrolloEngineHost> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
};

}  // namespace TestLaunch
