#pragma once
#include "engine/graphics/JexImage.h"
#include "platform/Graphics.h"

namespace Jexora {

/// An image whose texture is an off-screen render target: what a camera aimed at Target() renders
/// is drawn like any other image.
class JexRenderTarget : public JexImage {
public:
    /// A new target with colour and a 16-bit depth buffer, point filtered and clamped at its edges.
    JexRenderTarget(int width, int height);
    /// Wraps an existing target; its texture keeps its settings.
    explicit JexRenderTarget(Platform::TargetId renderSurface);

    /// The platform render target, for a camera's Target.
    Platform::TargetId Target() const { return target; }

private:
    Platform::TargetId target = 0;
};

}  // namespace Jexora
