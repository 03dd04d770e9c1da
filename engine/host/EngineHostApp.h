#pragma once
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"

namespace Jexora {

/// What the platform's loop calls: passes its start, frame, pause, focus and quit callbacks on to
/// the engine host.
class EngineHostApp : public Platform::IApp {
public:
    explicit EngineHostApp(EngineHost& host) : host(host) {}

    void OnStart() override { host.OnStart(); }
    void OnFrame(float secondsElapsed) override { host.OnFrame(secondsElapsed); }
    void OnPause(bool paused) override { host.OnPause(paused); }
    void OnFocus(bool focused) override { host.OnFocus(focused); }
    void OnQuit() override { host.OnQuit(); }

private:
    EngineHost& host;
};

}  // namespace Jexora
