/*
 * Expands a format string from left to right: plain characters are copied, doubled braces shrink
 * to one, and an item is split into index, alignment and style, formatted by its argument's type
 * and padded. Errors quote the entire format, which is why the helpers carry it along. The output
 * is gathered apart and added to the caller's text at the end, so a throw leaves that text as it
 * was.
 */
#include "engine/graphics/CompositeFormat.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Errors.h"

namespace Jexora {
namespace {

[[noreturn]] void Bad(std::string_view format) {
    throw FormatError("CompositeFormat: bad format item in \"" + std::string(format) + "\"");
}

// The whole text must be a number: an empty one, blanks, a plus sign, trailing characters or an
// int overflow count as bad. A minus passes; alignment uses it, and the other callers reject it by
// range.
int ReadNumber(std::string_view text, std::string_view format) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) Bad(format);
    return value;
}

std::string FormatInteger(std::int64_t value, std::string_view style, std::string_view format) {
    char kind = style.empty() ? 'D' : style[0];
    int digits = style.size() > 1 ? ReadNumber(style.substr(1), format) : 0;
    if (digits < 0 || digits > 99) Bad(format);
    std::string text;
    bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude does
    // not fit in a signed one.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buffer[32];
    if (kind == 'D' || kind == 'd') {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        text.assign(buffer, result.ptr);
    } else if (kind == 'X' || kind == 'x') {
        // Hexadecimal shows the two's complement of a negative value, as a bit pattern.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
        text.assign(buffer, result.ptr);
        // No minus is put in front: -1 with x gives sixteen f digits.
        negative = false;
        if (kind == 'X')
            for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    } else if (kind == 'F' || kind == 'f') {
        // Integers get literal zeros as decimals: 42 gives 42.00 for F or F2, and 42 for F0.
        text = std::to_string(magnitude);
        if (digits > 0)
            text += "." + std::string(static_cast<std::size_t>(digits), '0');
        else if (style.size() == 1)
            text += ".00";
        // With F the digits count decimals, so they must not reach the zero padding below.
        digits = 0;
    } else {
        Bad(format);
    }
    // The padding counts digits without the sign, so -7 with D3 gives -007.
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

// The type is kept so that each width gets its own shortest form: 0.1f prints as 0.1, but widened
// to double it would print as 0.10000000149011612.
template <typename Float>
std::string FormatFloat(Float value, std::string_view style, std::string_view format) {
    char buffer[400];
    std::to_chars_result result;
    if (style.empty()) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    } else if (style[0] == 'F' || style[0] == 'f') {
        int digits = style.size() > 1 ? ReadNumber(style.substr(1), format) : 2;
        if (digits < 0 || digits > 99) Bad(format);
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    } else {
        Bad(format);
    }
    // A fixed result too long for the buffer, such as a huge double with many decimals, also ends
    // here.
    if (result.ec != std::errc()) Bad(format);
    return std::string(buffer, result.ptr);
}

std::string FormatArgument(const CompositeFormat::Argument& argument, std::string_view style, std::string_view format) {
    if (auto* integer = std::get_if<std::int64_t>(&argument)) return FormatInteger(*integer, style, format);
    if (auto* single = std::get_if<float>(&argument)) return FormatFloat(*single, style, format);
    if (auto* real = std::get_if<double>(&argument)) return FormatFloat(*real, style, format);
    // Strings take no style. Bools and chars arrive as strings from MakeArgument, so they refuse
    // one too.
    if (!style.empty()) Bad(format);
    return std::get<std::string>(argument);
}

}  // namespace

void CompositeFormat::Append(std::string& text, std::string_view format, std::initializer_list<Argument> arguments) {
    std::vector<const Argument*> list;
    for (const Argument& argument : arguments) list.push_back(&argument);
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                ++i;
                continue;
            }
            Bad(format);
        }
        if (c != '{') {
            result += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) Bad(format);
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view style;
        // The style is cut off before the comma is looked for, so a comma after the colon belongs
        // to the style.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            style = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            alignment = ReadNumber(item.substr(comma + 1), format);
            item = item.substr(0, comma);
        }
        int index = ReadNumber(item, format);
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw FormatError("CompositeFormat: no argument " + std::to_string(index) + " for \"" +
                              std::string(format) + "\"");
        std::string value = FormatArgument(*list[static_cast<std::size_t>(index)], style, format);
        // Widening first keeps the absolute value of the lowest int from overflowing. For 42,
        // alignment 5 puts three blanks in front and -5 puts them behind.
        std::size_t width = static_cast<std::size_t>(std::abs(static_cast<long long>(alignment)));
        if (value.size() < width) {
            std::string pad(width - value.size(), ' ');
            if (alignment > 0)
                value.insert(0, pad);
            else
                value += pad;
        }
        result += value;
        i = close;
    }
    text += result;
}

}  // namespace Jexora
