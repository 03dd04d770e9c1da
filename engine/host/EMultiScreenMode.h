#pragma once

namespace Jexora {

/// How a second screen is used.
enum class EMultiScreenMode {
    PrimaryOnly = 0,
    SecondaryMirrorsPrimary = 1,
    SecondaryIndependent = 2,
    SecondaryOnly = 3
};

}  // namespace Jexora
