/*
 * Copies through a fixed stack buffer, so memory use does not grow with the length of the stream.
 */
#include "engine/core/StreamHelper.h"

#include <array>
#include <ios>

namespace Jexora {

void StreamHelper::CopyTo(std::istream& input, std::ostream& output) {
    std::array<char, 16384> buffer;
    for (;;) {
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last, short read sets failbit as well, so the byte count decides: 20000 bytes arrive
        // as 16384, then 3616, then 0, which ends the loop.
        std::streamsize count = input.gcount();
        if (input.bad()) throw std::ios_base::failure("StreamHelper::CopyTo: reading failed");
        if (count == 0) return;
        output.write(buffer.data(), count);
        if (!output) throw std::ios_base::failure("StreamHelper::CopyTo: writing failed");
    }
}

}  // namespace Jexora
