#pragma once
// The headless input: events pushed by a test become the next frame's snapshot.
#include "platform/common/InputAccumulator.h"

namespace Platform {

/// A rumble request as the app made it.
struct RecordedRumble {
    int PadId = 0;
    float Low = 0, High = 0, Seconds = 0;
};

class HeadlessInput : public IInput {
public:
    explicit HeadlessInput(bool touchOnly = false) : touchOnly(touchOnly) {}

    const InputFrame& Frame() const override { return events.Frame(); }
    std::vector<std::string> PadNames() const override { return events.PadNames(); }
    bool TouchOnly() const override { return touchOnly; }
    void SetRumble(int padId, float low, float high, float seconds) override {
        rumbles.push_back({padId, low, high, seconds});
    }

    void BeginTextEntry(std::string_view defaultText) override;
    TextEntryState TextEntry() const override { return textState; }
    std::string TextEntryText() const override { return text; }
    void EndTextEntry() override;

    /// What the person types: the open entry ends with this text, or is cancelled.
    void FinishTextEntry(std::string_view typed);
    void CancelTextEntry();

    InputAccumulator& Events() { return events; }
    const std::vector<RecordedRumble>& Rumbles() const { return rumbles; }

private:
    InputAccumulator events;
    bool touchOnly;
    std::vector<RecordedRumble> rumbles;
    TextEntryState textState = TextEntryState::Idle;
    std::string text;
};

}  // namespace Platform
