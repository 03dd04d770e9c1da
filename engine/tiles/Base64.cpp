/*
 * Converts bytes to Base64 text and back, three bytes to four characters of 6 bits each. Decode
 * lets DecodedLength check the whole text first, so its own loop can rely on whole groups and
 * known characters.
 */
#include "engine/tiles/Base64.h"

#include <string>

#include "engine/core/Errors.h"

namespace Jexora {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives a character's 6-bit value, the reverse of Alphabet: 'b' is 1 + 26 = 27. The result is -1
// for any other character, including '='.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void Fail(std::string_view what, const std::string& reason) {
    throw FormatError(std::string(what) + ": tile data is not valid Base64: " + reason);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Each started group of three takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes 77, 97, 110 form 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes are left over. The missing low bits are zero and '=' fills the group: 77
    // alone gives "TQ==", 77 and 97 give "TWE=".
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::size_t Base64::DecodedLength(std::string_view text, std::string_view what) {
    if (text.size() % 4 != 0) Fail(what, "its length " + std::to_string(text.size()) + " is not a multiple of 4");
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            // Padding only closes the last group, at most two characters.
            if (i + 2 < text.size() || (i + 2 == text.size() && text[i + 1] != '='))
                Fail(what, "padding before the end at character " + std::to_string(i));
            ++padding;
            continue;
        }
        if (padding > 0) Fail(what, "a character after padding at " + std::to_string(i));
        if (Value(c) < 0) Fail(what, "character " + std::to_string(i) + " is not of the Base64 alphabet");
    }
    if (padding > 2) Fail(what, "more than two padding characters");
    // Each padding character stands for one missing byte, so "TQ==" gives 3 - 2 = 1. Empty text
    // gives 0.
    return text.size() / 4 * 3 - padding;
}

void Base64::Decode(std::string_view text, std::string_view what, std::size_t limit,
                    const std::function<void(std::size_t index, std::uint8_t value)>& take) {
    // Bad text throws here, before the first byte is handed over, even if the fault lies beyond
    // the limit.
    const std::size_t length = DecodedLength(text, what);
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size() && out < limit && out < length; i += 4) {
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding adds six zero bits to keep the group at 24 bits. The length check below
            // keeps the bytes it fills from being handed over.
            const int v = text[i + k] == '=' ? 0 : Value(text[i + k]);
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        const std::uint8_t group[3] = {static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
                                       static_cast<std::uint8_t>(n)};
        // For "TWE=" with a limit of 10, the length is 2, so 77 and 97 are handed over and the
        // third byte is not.
        for (int k = 0; k < 3 && out < limit && out < length; ++k) take(out++, group[k]);
    }
}

}  // namespace Jexora
