#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Jexora::Utf8 {

/// The byte length of the sequence that a lead byte announces: 1 to 4, or 0 for a byte that no
/// well-formed sequence starts with (a continuation byte, C0, C1, F5 to FF).
inline std::size_t LengthFromLead(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

/// One decoded code point and the bytes it took; Length 0 when the bytes are not UTF-8.
struct Sequence {
    char32_t Code = 0;
    std::size_t Length = 0;
};

/// The well-formed sequence that starts at text[at]. A stray or truncated sequence, an overlong
/// form, a surrogate or a code point above U+10FFFF gives Length 0.
inline Sequence DecodeAt(std::string_view text, std::size_t at) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (at >= text.size()) return {};
    const std::uint8_t lead = bytes[at];
    const std::size_t length = LengthFromLead(lead);
    if (length == 0 || text.size() - at < length) return {};
    if (length == 1) return {lead, 1};
    char32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
        const std::uint8_t next = bytes[at + k];
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

/// Calls visit for every code point of UTF-8 text. A byte that does not start a well-formed
/// sequence counts as U+FFFD and decoding goes on with the next byte, so damaged text never reads
/// past its end.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Sequence sequence = DecodeAt(text, i);
        if (sequence.Length != 0) {
            visit(sequence.Code);
            i += sequence.Length;
        } else {
            visit(U'\uFFFD');
            ++i;
        }
    }
}

}  // namespace Jexora::Utf8
