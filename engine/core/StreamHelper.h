#pragma once
#include <istream>
#include <ostream>

namespace Jexora {

/// Copies one byte stream into another.
class StreamHelper {
public:
    StreamHelper() = delete;

    /// Copies in chunks until the input is exhausted; closes neither stream. A failed write
    /// throws std::ios_base::failure.
    static void CopyTo(std::istream& input, std::ostream& output);
};

}  // namespace Jexora
