/*
 * Formats a layout's offset and size as text, leaving its opacity out.
 */
#include "engine/ui/UILayout.h"

#include "engine/math/MathText.h"

namespace Jexora {

std::string UILayout::ToString() const {
    return Offset.ToString() + " " + JexMath::Detail::FloatText(Width) + ":" + JexMath::Detail::FloatText(Height);
}

}  // namespace Jexora
