/*
 * Packs bits into bytes; Get and Set check the index first, then address byte index / 8 and bit
 * index % 8, so bit 10 is bit 2 of byte 1.
 */
#include "engine/graphics/JexBitArray.h"

#include <string>

#include "engine/core/Errors.h"

namespace Jexora {

// Rounds up to whole bytes: 10 bits take 2 bytes, but Check still refuses index 10 and above.
JexBitArray::JexBitArray(std::size_t length) : bytes((length + 7) / 8), length(length) {}

JexBitArray::JexBitArray(std::span<const std::uint8_t> bytes)
    : bytes(bytes.begin(), bytes.end()), length(bytes.size() * 8) {}

void JexBitArray::Check(std::size_t index) const {
    if (index >= length)
        throw ArgumentError("JexBitArray: bit " + std::to_string(index) + " outside " + std::to_string(length) +
                            " bits");
}

bool JexBitArray::Get(std::size_t index) const {
    Check(index);
    return (bytes[index / 8] >> (index % 8)) & 1;
}

void JexBitArray::Set(std::size_t index, bool value) {
    Check(index);
    auto bit = static_cast<std::uint8_t>(1u << (index % 8));
    if (value) {
        bytes[index / 8] |= bit;
    } else {
        bytes[index / 8] &= static_cast<std::uint8_t>(~bit);
    }
}

}  // namespace Jexora
