#pragma once
// Lengths in UTF-16 units over UTF-8 text: limits that count such units (file names, shortened
// labels) are kept without ever cutting a character in two.
#include <cstddef>
#include <string_view>

namespace Jexora {

namespace Detail {
/// The byte length and UTF-16 width of the code point that starts at text[i].
inline void Utf8Step(std::string_view text, std::size_t i, std::size_t& bytes, std::size_t& units) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A damaged sequence counts byte by byte, as a decoder's replacement characters would.
    std::size_t valid = 1;
    while (valid < length && i + valid < text.size() && (static_cast<unsigned char>(text[i + valid]) & 0xC0) == 0x80) {
        ++valid;
    }
    if (valid != length) length = 1;
    bytes = length;
    units = length == 4 ? 2 : 1;
}
}  // namespace Detail

/// The number of UTF-16 units the text would take.
inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t bytes = 0, width = 0;
        Detail::Utf8Step(text, i, bytes, width);
        i += bytes;
        units += width;
    }
    return units;
}

/// The longest start of the text that takes at most maxUnits UTF-16 units and ends on a whole
/// character (a character needing two units is left out when only one is left).
inline std::string_view Utf16Prefix(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t bytes = 0, width = 0;
        Detail::Utf8Step(text, i, bytes, width);
        if (units + width > maxUnits) break;
        units += width;
        i += bytes;
    }
    return text.substr(0, i);
}

}  // namespace Jexora
