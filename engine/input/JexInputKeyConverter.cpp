/*
 * Translates the engine's keys into their names and into the platform's key codes. Both lookups go
 * through FindKey to the same table, so a key's name and native code sit in one row and cannot
 * drift apart. The table is a compile-time constant that nothing modifies, so the lookups need no
 * setup and no particular call order. A key without a row is not an error: it yields an empty name
 * and the Unknown code.
 */
#include "engine/input/JexInputKeyConverter.h"

#include <array>
#include <utility>

namespace Jexora {

namespace {

// One row per engine key. A new JexInputKey value needs a row of its own; without one the code
// still compiles, but the key has no name and converts to Unknown.
struct KeyEntry {
    // The search key. FindKey stops at the first match, so a second row for the same key would
    // have no effect.
    JexInputKey Key;
    // Matches the enumerator's spelling and refers to a string literal, so views of it stay valid
    // for the whole run.
    std::string_view Name;
    // Need not be unique: Decimal and OemPeriod both give Period, so a native code cannot be
    // turned back into one engine key.
    Platform::Key Native;
};

using K = JexInputKey;
using P = Platform::Key;

// Keys without a platform counterpart map to Unknown and never fire.
constexpr std::array keyTable = {
    KeyEntry{K::None, "None", P::Unknown},
    KeyEntry{K::Back, "Back", P::Backspace},
    KeyEntry{K::Tab, "Tab", P::Tab},
    KeyEntry{K::Enter, "Enter", P::Enter},
    KeyEntry{K::Pause, "Pause", P::Pause},
    KeyEntry{K::CapsLock, "CapsLock", P::CapsLock},
    KeyEntry{K::Escape, "Escape", P::Escape},
    KeyEntry{K::Space, "Space", P::Space},
    KeyEntry{K::PageUp, "PageUp", P::PageUp},
    KeyEntry{K::PageDown, "PageDown", P::PageDown},
    KeyEntry{K::End, "End", P::End},
    KeyEntry{K::Home, "Home", P::Menu},
    KeyEntry{K::Left, "Left", P::Left},
    KeyEntry{K::Up, "Up", P::Up},
    KeyEntry{K::Right, "Right", P::Right},
    KeyEntry{K::Down, "Down", P::Down},
    KeyEntry{K::Insert, "Insert", P::Insert},
    KeyEntry{K::Delete, "Delete", P::Delete},
    KeyEntry{K::D0, "D0", P::Unknown},
    KeyEntry{K::D1, "D1", P::Unknown},
    KeyEntry{K::D2, "D2", P::Unknown},
    KeyEntry{K::D3, "D3", P::Unknown},
    KeyEntry{K::D4, "D4", P::Unknown},
    KeyEntry{K::D5, "D5", P::Unknown},
    KeyEntry{K::D6, "D6", P::Unknown},
    KeyEntry{K::D7, "D7", P::Unknown},
    KeyEntry{K::D8, "D8", P::Unknown},
    KeyEntry{K::D9, "D9", P::Unknown},
    KeyEntry{K::A, "A", P::A},
    KeyEntry{K::B, "B", P::B},
    KeyEntry{K::C, "C", P::C},
    KeyEntry{K::D, "D", P::D},
    KeyEntry{K::E, "E", P::E},
    KeyEntry{K::F, "F", P::F},
    KeyEntry{K::G, "G", P::G},
    KeyEntry{K::H, "H", P::H},
    KeyEntry{K::I, "I", P::I},
    KeyEntry{K::J, "J", P::J},
    KeyEntry{K::K, "K", P::K},
    KeyEntry{K::L, "L", P::L},
    KeyEntry{K::M, "M", P::M},
    KeyEntry{K::N, "N", P::N},
    KeyEntry{K::O, "O", P::O},
    KeyEntry{K::P, "P", P::P},
    KeyEntry{K::Q, "Q", P::Q},
    KeyEntry{K::R, "R", P::R},
    KeyEntry{K::S, "S", P::S},
    KeyEntry{K::T, "T", P::T},
    KeyEntry{K::U, "U", P::U},
    KeyEntry{K::V, "V", P::V},
    KeyEntry{K::W, "W", P::W},
    KeyEntry{K::X, "X", P::X},
    KeyEntry{K::Y, "Y", P::Y},
    KeyEntry{K::Z, "Z", P::Z},
    KeyEntry{K::NumPad0, "NumPad0", P::Keypad0},
    KeyEntry{K::NumPad1, "NumPad1", P::Keypad1},
    KeyEntry{K::NumPad2, "NumPad2", P::Keypad2},
    KeyEntry{K::NumPad3, "NumPad3", P::Keypad3},
    KeyEntry{K::NumPad4, "NumPad4", P::Keypad4},
    KeyEntry{K::NumPad5, "NumPad5", P::Keypad5},
    KeyEntry{K::NumPad6, "NumPad6", P::Keypad6},
    KeyEntry{K::NumPad7, "NumPad7", P::Keypad7},
    KeyEntry{K::NumPad8, "NumPad8", P::Keypad8},
    KeyEntry{K::NumPad9, "NumPad9", P::Keypad9},
    KeyEntry{K::Multiply, "Multiply", P::KeypadMultiply},
    KeyEntry{K::Add, "Add", P::KeypadPlus},
    KeyEntry{K::Separator, "Separator", P::Unknown},
    KeyEntry{K::Subtract, "Subtract", P::KeypadMinus},
    KeyEntry{K::Decimal, "Decimal", P::Period},
    KeyEntry{K::Divide, "Divide", P::KeypadDivide},
    KeyEntry{K::F1, "F1", P::F1},
    KeyEntry{K::F2, "F2", P::F2},
    KeyEntry{K::F3, "F3", P::F3},
    KeyEntry{K::F4, "F4", P::F4},
    KeyEntry{K::F5, "F5", P::F5},
    KeyEntry{K::F6, "F6", P::F6},
    KeyEntry{K::F7, "F7", P::F7},
    KeyEntry{K::F8, "F8", P::F8},
    KeyEntry{K::F9, "F9", P::F9},
    KeyEntry{K::F10, "F10", P::F10},
    KeyEntry{K::F11, "F11", P::F11},
    KeyEntry{K::F12, "F12", P::F12},
    KeyEntry{K::NumLock, "NumLock", P::NumLock},
    KeyEntry{K::Scroll, "Scroll", P::ScrollLock},
    KeyEntry{K::LeftShift, "LeftShift", P::LeftShift},
    KeyEntry{K::RightShift, "RightShift", P::RightShift},
    KeyEntry{K::LeftControl, "LeftControl", P::LeftControl},
    KeyEntry{K::RightControl, "RightControl", P::RightControl},
    KeyEntry{K::LeftAlt, "LeftAlt", P::LeftAlt},
    KeyEntry{K::RightAlt, "RightAlt", P::RightAlt},
    // The key that carries the character on a common layout: "=+" for plus, "/?" for the question
    // mark, "'\"" for the double quote.
    KeyEntry{K::OemSemicolon, "OemSemicolon", P::Semicolon},
    KeyEntry{K::OemPlus, "OemPlus", P::Equals},
    KeyEntry{K::OemComma, "OemComma", P::Comma},
    KeyEntry{K::OemMinus, "OemMinus", P::Minus},
    KeyEntry{K::OemPeriod, "OemPeriod", P::Period},
    KeyEntry{K::OemQuestion, "OemQuestion", P::Slash},
    KeyEntry{K::OemTilde, "OemTilde", P::Unknown},
    KeyEntry{K::OemOpenBrackets, "OemOpenBrackets", P::LeftBracket},
    KeyEntry{K::OemPipe, "OemPipe", P::Unknown},
    KeyEntry{K::OemCloseBrackets, "OemCloseBrackets", P::RightBracket},
    KeyEntry{K::OemQuotes, "OemQuotes", P::Apostrophe},
    KeyEntry{K::OemBackslash, "OemBackslash", P::Backslash},
};

// Searches row by row, so the order of the table affects only speed. The pointer leads into the
// constant table and stays valid; it is null for a key without a row, which both callers check
// before using it.
const KeyEntry* FindKey(JexInputKey key) {
    for (const KeyEntry& entry : keyTable)
        if (entry.Key == key) return &entry;
    return nullptr;
}

}  // namespace

// Also names keys that have no platform counterpart: Separator returns "Separator" although it
// converts to Unknown.
std::string_view JexInputKeyName(JexInputKey key) {
    const KeyEntry* entry = FindKey(key);
    // The empty view stands for a key missing from the table, while None has a row and returns
    // "None".
    return entry ? entry->Name : std::string_view();
}

// Goes one way, from engine key to platform key; for example OemQuestion gives Slash and Back
// gives Backspace.
Platform::Key JexInputKeyConverter::ToNativeKey(JexInputKey key) {
    const KeyEntry* entry = FindKey(key);
    // Unknown has two sources, a row that says so and a key without a row, and the caller cannot
    // tell them apart from the result.
    return entry ? entry->Native : Platform::Key::Unknown;
}

}  // namespace Jexora
