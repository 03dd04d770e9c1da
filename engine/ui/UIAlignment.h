#pragma once

namespace Jexora {

/// Where an element's content sits across its layout.
enum class EHorizontalAlignment { Left = 0, Right = 1, Center = 2, Stretch = 3, Absolute = 4 };
/// Where an element's content sits down its layout.
enum class EVerticalAlignment { Top = 0, Bottom = 1, Center = 2, Stretch = 3, Absolute = 4 };

}  // namespace Jexora
