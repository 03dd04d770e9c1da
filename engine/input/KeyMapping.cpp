/*
 * Answers key queries from the platform's current input frame, keeping no key state of its own.
 * The three queries differ only in the frame list they search, and each is gated by the modifier.
 */
#include "engine/input/KeyMapping.h"

#include <algorithm>

#include "engine/input/JexInputKeyConverter.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

bool Contains(const std::vector<Platform::Key>& keys, JexInputKey key) {
    Platform::Key native = JexInputKeyConverter::ToNativeKey(key);
    // Without this test, keys that have no native counterpart would match an Unknown entry in the
    // frame.
    if (native == Platform::Key::Unknown) return false;
    return std::find(keys.begin(), keys.end(), native) != keys.end();
}

bool AnyIn(const std::vector<Platform::Key>& frameKeys, const std::vector<JexInputKey>& keys) {
    // An empty key list gives false.
    return std::any_of(keys.begin(), keys.end(), [&](JexInputKey key) { return Contains(frameKeys, key); });
}

const Platform::InputFrame& Frame() { return Platform::Current().Input().Frame(); }

}  // namespace

KeyMapping::KeyMapping(std::vector<JexInputKey> keys) : keys(std::move(keys)) {}

bool KeyMapping::ModifierHeld() const { return Modifier == JexInputKey::None || Contains(Frame().KeysHeld, Modifier); }

bool KeyMapping::IsDown(JexInputManager&) { return ModifierHeld() && AnyIn(Frame().KeysHeld, keys); }

bool KeyMapping::WasPressed(JexInputManager&) { return ModifierHeld() && AnyIn(Frame().KeysDown, keys); }

// The modifier must still be in KeysHeld in the frame of the release, or the release is not
// reported.
bool KeyMapping::WasReleased(JexInputManager&) { return ModifierHeld() && AnyIn(Frame().KeysUp, keys); }

std::string KeyMapping::ToString() const {
    std::string text = "Key Mapping: ";
    for (JexInputKey key : keys) {
        text += JexInputKeyName(key);
        text += ';';
    }
    return text;
}

}  // namespace Jexora
