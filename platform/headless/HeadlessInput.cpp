/*
 * Keeps the text entry a test answers in place of a person: only an open entry can become Done or
 * Cancelled, so a late finish or cancel changes nothing.
 */
#include "platform/headless/HeadlessInput.h"

namespace Platform {

void HeadlessInput::BeginTextEntry(std::string_view defaultText) {
    textState = TextEntryState::Open;
    text = std::string(defaultText);
}

void HeadlessInput::EndTextEntry() {
    textState = TextEntryState::Idle;
    text.clear();
}

void HeadlessInput::FinishTextEntry(std::string_view typed) {
    if (textState != TextEntryState::Open) return;
    text = std::string(typed);
    textState = TextEntryState::Done;
}

void HeadlessInput::CancelTextEntry() {
    // The text is left as it was; only EndTextEntry empties it.
    if (textState == TextEntryState::Open) textState = TextEntryState::Cancelled;
}

}  // namespace Platform
