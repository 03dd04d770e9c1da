#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Jexora {

/// A fixed-length array of bits built from bytes, least significant bit first: bit k is bit
/// (k mod 8) of byte k div 8. Collision masks are held in this form.
class JexBitArray {
public:
    JexBitArray() = default;
    /// All bits clear.
    explicit JexBitArray(std::size_t length);
    /// Eight bits per byte.
    explicit JexBitArray(std::span<const std::uint8_t> bytes);

    std::size_t Length() const { return length; }
    /// Throws ArgumentError for an index at or past Length.
    bool Get(std::size_t index) const;
    void Set(std::size_t index, bool value);
    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    void Check(std::size_t index) const;

    std::vector<std::uint8_t> bytes;
    std::size_t length = 0;
};

}  // namespace Jexora
