#pragma once
#include <memory>

#include "engine/graphics/JexFont.h"

namespace Jexora {

/// A font over the built-in 8 x 8 layout: capitals (small letters share their cells) in the first
/// row, digits and punctuation in the second, the space in the image's bottom-right cell.
class JexFixedWidthFont : public JexFont {
public:
    explicit JexFixedWidthFont(std::shared_ptr<JexImage> image);
};

}  // namespace Jexora
