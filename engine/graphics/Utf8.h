#pragma once
#include <cstdint>
#include <string_view>

namespace Jexora::Utf8 {

/// Calls visit for every code point of UTF-8 text. A byte that does not start a well-formed
/// sequence (or a truncated, overlong or surrogate one) counts as U+FFFD and decoding goes on with
/// the next byte, so damaged text never reads past its end.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            visit(static_cast<char32_t>(lead));
            ++i;
            continue;
        }
        int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        if (lead > 0xF4) length = 0;
        char32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = length != 0 && i + static_cast<std::size_t>(length) <= size;
        for (int k = 1; ok && k < length; ++k) {
            std::uint8_t next = bytes[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (ok && ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
                   (code >= 0xD800 && code <= 0xDFFF)))
            ok = false;
        if (ok) {
            visit(code);
            i += static_cast<std::size_t>(length);
        } else {
            visit(U'\uFFFD');
            ++i;
        }
    }
}

}  // namespace Jexora::Utf8
