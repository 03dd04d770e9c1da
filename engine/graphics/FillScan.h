#pragma once
#include <cstdint>
#include <optional>

namespace Jexora {

/// One span of a scan-line flood fill, waiting on the fill's stack.
struct FillScan {
    std::uint16_t X1 = 0;  ///< first x of the span
    std::uint16_t X2 = 0;  ///< last x of the span
    std::uint16_t Y = 0;
    /// Found below (true) or above (false) the span it came from; none for the seed.
    std::optional<bool> IsDown;
    bool ExtendLeft = false;   ///< the span may continue left of X1
    bool ExtendRight = false;  ///< the span may continue right of X2
};

}  // namespace Jexora
