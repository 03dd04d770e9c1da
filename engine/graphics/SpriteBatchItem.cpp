/*
 * Ranks two queued items for sorting; a NaN Depth fails both float tests, so texture ids decide.
 */
#include "engine/graphics/SpriteBatchItem.h"

namespace Jexora {

int SpriteBatchItem::CompareDepthTexture(const SpriteBatchItem& other) const {
    if (Depth < other.Depth) return -1;
    if (Depth > other.Depth) return 1;
    if (TextureID < other.TextureID) return -1;
    if (TextureID > other.TextureID) return 1;
    return 0;
}

}  // namespace Jexora
