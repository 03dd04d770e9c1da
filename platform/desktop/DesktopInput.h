#pragma once
// The desktop input: SDL's keyboard, mouse, finger and game controller events turned into one
// snapshot per frame. Positions are device pixels with y upward.
#include <SDL.h>

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "platform/common/InputAccumulator.h"

namespace Platform {

class DesktopInput : public IInput {
public:
    /// Opens every game controller already connected, so their names are known before the first frame.
    explicit DesktopInput(SDL_Window* window);
    ~DesktopInput() override;

    const InputFrame& Frame() const override { return events.Frame(); }
    std::vector<std::string> PadNames() const override { return events.PadNames(); }
    /// A desktop always has its keyboard and mouse.
    bool TouchOnly() const override { return false; }
    void SetRumble(int padId, float low, float high, float seconds) override;

    void BeginTextEntry(std::string_view defaultText) override;
    TextEntryState TextEntry() const override { return textState; }
    std::string TextEntryText() const override { return text; }
    void EndTextEntry() override;

    /// Takes one SDL event; returns true when it was an input event.
    bool Handle(const SDL_Event& event);
    void FocusLost() { events.FocusLost(); }
    void NextFrame() { events.NextFrame(); }

    static Key KeyFromScancode(SDL_Scancode code);

private:
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    void PointerScale(float& sx, float& sy, int& drawableHeight) const;

    SDL_Window* window;
    InputAccumulator events;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
    std::unordered_map<SDL_JoystickID, std::array<bool, 4>> dpadHeld;  // up, down, left, right
    std::unordered_map<SDL_FingerID, int> fingerIds;
    /// Keys pressed into the text entry whose release has not come yet.
    std::unordered_set<SDL_Scancode> typedKeys;
    int nextFinger = 1;
    TextEntryState textState = TextEntryState::Idle;
    std::string text;
};

}  // namespace Platform
