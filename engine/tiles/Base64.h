#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Jexora {

/// Standard Base64 with padding and without line breaks, as tile layers store their cells.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// The number of bytes the text decodes to. Throws FormatError, naming `what`, for text that is
    /// not whole, padded Base64 of the standard alphabet. Allocates nothing.
    static std::size_t DecodedLength(std::string_view text, std::string_view what);
    /// Checks the text as DecodedLength does, then hands over byte k for k below `limit`; the
    /// bytes beyond are checked but not handed over.
    static void Decode(std::string_view text, std::string_view what, std::size_t limit,
                       const std::function<void(std::size_t index, std::uint8_t value)>& take);
};

}  // namespace Jexora
