#pragma once
// The headless engine harness with the packaged interface content, default input mappings and
// helpers that press keys, pad buttons and touches a frame at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexFont.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "tests/engine/input/EngineHarness.h"
#include "tests/engine/ui/InterfaceContent.h"

namespace Jexora::Testing {

class UIHarness : public EngineHarness {
public:
    explicit UIHarness(const Platform::HeadlessOptions& options = {}) : EngineHarness(options) {
        JexoraTest::LoadInterfaceContent(Game());
        Step();
    }

    /// How many times the sound started since the last ClearSounds.
    int Played(const std::string& name) {
        std::shared_ptr<JexSound> sound = Game().GetSound(name);
        if (!sound->SoundEffect) return -1;
        int count = 0;
        for (const Platform::RecordedSound& started : platform.RecordedAudio().Started())
            if (started.Clip == sound->SoundEffect->Clip()) ++count;
        return count;
    }
    void ClearSounds() { platform.RecordedAudio().ClearStarted(); }

    /// Down for one frame, up in the next.
    void Tap(Platform::Key key) {
        platform.KeyDown(key);
        Step();
        platform.KeyUp(key);
        Step();
    }
    void Tap(int pad, Platform::Pad::Button button) {
        platform.PadButton(pad, button, true);
        Step();
        platform.PadButton(pad, button, false);
        Step();
    }
    void Tap(JexMath::Vector2 point) {
        TouchDown(1, point);
        Step();
        TouchUp(1, point);
        Step();
    }
    void Click(JexMath::Vector2 point) {
        MouseMove(point);
        platform.MouseButton(0, true);
        Step();
        platform.MouseButton(0, false);
        Step();
    }
    /// Lays out and draws the UI so that elements know where they are.
    void Layout() { Step(); }
};

}  // namespace Jexora::Testing
