/*
 * Creates or wraps a render target and hands its texture to the JexImage base, with both
 * constructors ending in the wrapping one.
 */
#include "engine/graphics3d/JexRenderTarget.h"

#include <string>

#include "engine/core/Errors.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

// Runs before the base is built, so a bad size throws with no target created.
Platform::TargetId NewTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        throw ArgumentError("render target size " + std::to_string(width) + " x " + std::to_string(height) +
                            " is not positive");
    return Platform::Current().Graphics().CreateRenderTarget(width, height);
}

}  // namespace

JexRenderTarget::JexRenderTarget(int width, int height) : JexRenderTarget(NewTarget(width, height)) {
    // The delegated constructor has finished by here, so Texture() already names the target's
    // texture.
    Platform::Current().Graphics().SetTextureSampling(Texture(), Platform::Filter::Point, Platform::Wrap::Clamp);
}

JexRenderTarget::JexRenderTarget(Platform::TargetId renderSurface)
    : JexImage(Platform::Current().Graphics().RenderTargetTexture(renderSurface)), target(renderSurface) {}

}  // namespace Jexora
