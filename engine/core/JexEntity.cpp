/*
 * Moves an entity and keeps its picture, size and collision mask in step with its animation.
 * Update advances the animation first, copies the frame's rectangle and flips to the entity, then
 * applies gravity and velocity, and finally brings the mask to the same frame.
 */
#include "engine/core/JexEntity.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexMask.h"

namespace Jexora {

JexAnimation& JexEntity::RequireAnimation(const char* operation) const {
    if (!animation) throw InvalidOperation(std::string("JexEntity::") + operation + ": the entity has no animation");
    return *animation;
}

float JexEntity::Speed() const { return std::sqrt(DX * DX + DY * DY); }

void JexEntity::SetImage(std::shared_ptr<JexImage> value) {
    JexDrawable::SetImage(std::move(value));
    // An animated entity is as large as one frame, not as the whole sheet.
    if (animation) {
        Width = static_cast<float>(animation->SpriteWidth());
        Height = static_cast<float>(animation->SpriteHeight());
    }
}

void JexEntity::SetAnimation(std::shared_ptr<JexAnimation> value) {
    animation = std::move(value);
    // Clearing the animation leaves the image and size as they were.
    if (!animation) return;
    std::shared_ptr<JexAnimation> current = animation;
    SetImage(current->SpriteSheetImage());
    Width = static_cast<float>(current->SpriteWidth());
    Height = static_cast<float>(current->SpriteHeight());
}

void JexEntity::GetSrcRectangleFromAnimation() {
    SetSrcRectangle(RequireAnimation("GetSrcRectangleFromAnimation").SpriteSubRectangle());
}

void JexEntity::UpdateMaskFromAnimation(const std::shared_ptr<JexMask>& mask) {
    if (!mask) return;
    const JexMath::Rectangle& frame = RequireAnimation("UpdateMaskFromAnimation").SpriteSubRectangle();
    int xOffset = 0;
    int yOffset = 0;
    if (const std::shared_ptr<JexImage>& maskImage = mask->Image()) {
        xOffset = maskImage->XOffset;
        yOffset = maskImage->YOffset;
    }
    // The frame is relative to the mask's image, which may itself start inside a larger one: frame
    // (16, 0, 8, 8) with offsets (32, 8) gives (48, 8, 8, 8). Without an image the offsets stay 0.
    mask->MaskRectangle = JexMath::Rectangle(frame.X + xOffset, frame.Y + yOffset, frame.Width, frame.Height);
    mask->SpriteEffects = SpriteEffects;
}

void JexEntity::UpdateMaskFromAnimation() { UpdateMaskFromAnimation(Mask); }

void JexEntity::GenerateCollisionMaskFromAnimation() {
    Mask = std::make_shared<JexMask>(RequireAnimation("GenerateCollisionMaskFromAnimation").SpriteSheetImage());
}

void JexEntity::Update(float secondsElapsed) {
    // Held across the update: a frame action may replace the entity's animation.
    std::shared_ptr<JexAnimation> current = animation;
    if (current) {
        current->Update(secondsElapsed);
        // Tested again because the update may have cleared the animation; if it was replaced, the
        // rectangle and flips come from the new one.
        if (animation) {
            GetSrcRectangleFromAnimation();
            JexMath::SpriteEffects effects = JexMath::SpriteEffects::None;
            if (animation->CurrentFrameIsMirrored()) effects = effects | JexMath::SpriteEffects::FlipHorizontally;
            const std::shared_ptr<JexAnimationSequence>& sequence = animation->CurrentSequence();
            if (sequence && sequence->FlipVertically) effects = effects | JexMath::SpriteEffects::FlipVertically;
            // Overwrites flips set from elsewhere at every update of an animated entity.
            SpriteEffects = effects;
        }
    }
    // Gravity changes DY before the move, so it counts in the same update: from rest, Gravity 100
    // over 0.1 seconds gives DY 10 and moves Y by 1.
    if (Gravity != 0) DY += Gravity * secondsElapsed;
    if (DX != 0) X += DX * secondsElapsed;
    if (DY != 0) Y += DY * secondsElapsed;
    // Comes after the flips are set, since the mask copies them.
    if (current && animation) UpdateMaskFromAnimation();
}

}  // namespace Jexora
