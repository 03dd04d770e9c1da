#include "engine/ui/HorizontalStack.h"

namespace Jexora {

void HorizontalStack::GetContentSize(float& width, float& height) { GetStackedContentSize(true, width, height); }

// Unlike the vertical stack, the equal-size mode keeps the spacing too.
void HorizontalStack::UpdateContentLayout() { LayOutStacked(true, true); }

}  // namespace Jexora
