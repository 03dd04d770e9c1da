#pragma once
#include <string>

#include "engine/ui/TextBlock.h"

namespace Questrel {

/// A text of the arcade screen: the font "Bitfont" at the arcade pixel scale.
class ArcadeTextBlock : public Jexora::TextBlock {
public:
    ArcadeTextBlock();
    explicit ArcadeTextBlock(const std::string& text);
};

}  // namespace Questrel
