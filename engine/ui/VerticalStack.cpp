#include "engine/ui/VerticalStack.h"

namespace Jexora {

void VerticalStack::GetContentSize(float& width, float& height) { GetStackedContentSize(false, width, height); }

// Unlike the horizontal stack, the equal-size mode drops the spacing.
void VerticalStack::UpdateContentLayout() { LayOutStacked(false, false); }

}  // namespace Jexora
