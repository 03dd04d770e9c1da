#pragma once
#include "engine/input/JexInputKey.h"
#include "platform/Input.h"

namespace Jexora {

/// Turns the engine's key names into the platform's keys.
class JexInputKeyConverter {
public:
    /// Platform::Key::Unknown for keys that have no platform key (digits, Separator, OemTilde,
    /// OemPipe, None): mappings on them never fire. Home is the device's menu key.
    static Platform::Key ToNativeKey(JexInputKey key);
};

}  // namespace Jexora
