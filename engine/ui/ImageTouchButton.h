/*
 * Declares a button that owns no image state of its own: picture, tint, scale and padding live in
 * one shared image element, and the accessors pass through to it.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/BorderedTouchButton.h"

namespace Jexora {

// A forward declaration is enough for the shared pointer, but the accessors need the full type and
// so are defined in the source file.
class ImageElement;

/// A framed button holding a centred image.
class ImageTouchButton : public BorderedTouchButton {
public:
    /// JexUI::DefaultScale() x 5 until set.
    static float DefaultImageHorizontalPadding();
    static void SetDefaultImageHorizontalPadding(float value);
    static float DefaultImageVerticalPadding();
    static void SetDefaultImageVerticalPadding(float value);

    /// No input name; the registered image of that name.
    explicit ImageTouchButton(const std::string& imageName);
    ImageTouchButton(std::string name, const std::string& imageName);
    ImageTouchButton(std::string name, std::shared_ptr<JexImage> image)
        : ImageTouchButton(std::move(name), std::move(image), false) {}
    // The flag is passed unchanged to BorderedTouchButton; the other public constructors pass
    // false.
    ImageTouchButton(std::string name, std::shared_ptr<JexImage> image, bool useSimpleImages);

    // The reference points into the element and shows a later SetImage; copy the pointer to keep
    // the current image.
    const std::shared_ptr<JexImage>& Image() const;
    void SetImage(std::shared_ptr<JexImage> value);
    JexColor Color() const;
    void SetColor(JexColor value);
    float Scale() const;
    void SetScale(float value);
    float ImageHorizontalPadding() const;
    void SetImageHorizontalPadding(float value);
    float ImageVerticalPadding() const;
    void SetImageVerticalPadding(float value);

private:
    ImageTouchButton(std::string name, std::shared_ptr<ImageElement> element, bool useSimpleImages);

    // Set once at construction and not replaced, so changing the picture keeps the same element.
    std::shared_ptr<ImageElement> imageElement;
};

}  // namespace Jexora
