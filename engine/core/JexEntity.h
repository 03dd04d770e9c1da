#pragma once
#include <memory>

#include "engine/graphics/JexDrawable.h"

namespace Jexora {

class JexAnimation;
class JexMask;

/// A drawable that moves by its velocity under gravity and shows a sprite-sheet animation: the
/// base of every moving thing of the game.
class JexEntity : public JexDrawable {
public:
    JexEntity() = default;

    /// Added to DY per second.
    float Gravity = 0;
    /// Velocity in logical pixels per second.
    float DX = 0;
    float DY = 0;

    float Speed() const;

    void Update(float secondsElapsed) override;
    /// As the drawable does; with an animation the size becomes its frame size.
    void SetImage(std::shared_ptr<JexImage> value) override;
    virtual std::shared_ptr<JexAnimation> Animation() const { return animation; }
    /// Takes the animation's sprite sheet as the image and its frame size as the size.
    virtual void SetAnimation(std::shared_ptr<JexAnimation> value);
    /// The source rectangle becomes the current frame, the size that frame times the scale.
    virtual void GetSrcRectangleFromAnimation();

    /// Frames the mask to the current frame inside its base image, with the entity's flips.
    void UpdateMaskFromAnimation(const std::shared_ptr<JexMask>& mask);
    void UpdateMaskFromAnimation();
    void GenerateCollisionMaskFromAnimation();

private:
    JexAnimation& RequireAnimation(const char* operation) const;

    std::shared_ptr<JexAnimation> animation;
};

}  // namespace Jexora
