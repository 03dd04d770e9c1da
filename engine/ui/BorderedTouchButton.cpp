/*
 * Wraps a button's child in a frame whose image follows the pressed state. SetChild builds the
 * frame, either a dock with an image and the child or a nine-patch holding the child, and stores
 * it as the inherited child. UpdateImages casts that child back to the same frame type and swaps
 * its image; the image setters and PressedChanged both go through it. The stored frame must
 * therefore keep the type that useSimpleImages selects.
 */
#include "engine/ui/BorderedTouchButton.h"

#include "engine/core/Errors.h"
#include "engine/ui/Dock.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"

namespace Jexora {

BorderedTouchButton::BorderedTouchButton(std::string name, std::shared_ptr<UIElement> child, bool useSimpleImages)
    : TouchButton(std::move(name)),
      unpressedNinePatch(JexUI::DefaultUnpressedNinePatch),
      pressedNinePatch(JexUI::DefaultPressedNinePatch),
      useSimpleImages(useSimpleImages) {
    // Inside a constructor, dispatch goes no further than this class, which the qualified call
    // makes plain. SetChild reads unpressedNinePatch and useSimpleImages, so it has to follow
    // their initialisation.
    BorderedTouchButton::SetChild(std::move(child));
}

void BorderedTouchButton::SetChild(std::shared_ptr<UIElement> value) {
    if (useSimpleImages) {
        auto dock = std::make_shared<Dock>();
        // The image must stay the dock's first child, because UpdateImages looks for it at the
        // front.
        dock->Children().push_back(std::make_shared<ImageElement>(unpressedNinePatch));
        if (value) dock->Children().push_back(std::move(value));
        child = std::move(dock);
    } else {
        auto frame = std::make_shared<NinePatch>(unpressedNinePatch, true);
        frame->HorizontalAlignment = EHorizontalAlignment::Stretch;
        frame->VerticalAlignment = EVerticalAlignment::Stretch;
        frame->SetChild(std::move(value));
        child = std::move(frame);
    }
}

void BorderedTouchButton::SetUnpressedNinePatch(std::shared_ptr<JexImage> value) {
    unpressedNinePatch = std::move(value);
    UpdateNinePatch();
}

void BorderedTouchButton::SetPressedNinePatch(std::shared_ptr<JexImage> value) {
    pressedNinePatch = std::move(value);
    UpdateNinePatch();
}

void BorderedTouchButton::UpdateNinePatch() {
    UpdateImages();
    if (useSimpleImages) return;
    if (auto frame = std::dynamic_pointer_cast<NinePatch>(child); frame && frame->Image()) frame->UpdateImage();
}

void BorderedTouchButton::UpdateImages() {
    std::shared_ptr<UIElement> frame = child;
    if (!frame) return;
    std::shared_ptr<JexImage> image = Pressed ? pressedNinePatch : unpressedNinePatch;
    if (useSimpleImages) {
        auto dock = std::dynamic_pointer_cast<Dock>(frame);
        std::shared_ptr<ImageElement> under = dock && !dock->Children().empty()
                                                  ? std::dynamic_pointer_cast<ImageElement>(dock->Children().front())
                                                  : nullptr;
        // Reached when the child is not a dock, the dock is empty, or its first element is not an
        // image; the throw comes before any image is changed.
        if (!under)
            throw InvalidOperation("BorderedTouchButton \"" + Name + "\": its frame is no longer its image dock");
        under->SetImage(std::move(image));
    } else {
        auto ninePatch = std::dynamic_pointer_cast<NinePatch>(frame);
        if (!ninePatch)
            throw InvalidOperation("BorderedTouchButton \"" + Name + "\": its frame is no longer a nine-patch");
        ninePatch->SetImage(std::move(image));
    }
    ContentsChanged();
}

void BorderedTouchButton::PressedChanged() { UpdateImages(); }

}  // namespace Jexora
