/*
 * Cuts an image into nine source rectangles and pairs each with a destination in the laid-out
 * frame. UpdateImage fixes the corner and middle sizes in texels, UpdateContentLayout turns them
 * into rectangles, and DrawContents only draws what the last layout stored. A change to the corner
 * sizes therefore has to pass through UpdateImage and a layout before it shows fully.
 */
#include "engine/ui/NinePatch.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

NinePatch::NinePatch(std::shared_ptr<JexImage> image, int cornerTexelWidth, int cornerTexelHeight, bool drawCenter)
    : image(std::move(image)), drawCenter(drawCenter) {
    CornerTexelWidth = cornerTexelWidth;
    CornerTexelHeight = cornerTexelHeight;
    // The parameter has been moved from, so the member is tested. A null image is accepted here,
    // while UpdateImage would throw.
    if (this->image) UpdateImage(cornerTexelWidth, cornerTexelHeight);
}

NinePatch::NinePatch(const std::shared_ptr<JexImage>& image, bool drawCenter)
    : NinePatch(image, image ? image->Width / 2 : 0, image ? image->Height / 2 : 0, drawCenter) {}

NinePatch::NinePatch(const std::string& imageName)
    : NinePatch(JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr, true) {}

void NinePatch::UpdateImage() {
    if (!image) throw InvalidOperation("NinePatch::UpdateImage needs an image");
    UpdateImage(image->Width / 2, image->Height / 2);
}

void NinePatch::UpdateImage(int cornerTexelWidth, int cornerTexelHeight) {
    if (!image) throw InvalidOperation("NinePatch::UpdateImage needs an image");
    CornerTexelWidth = cornerTexelWidth;
    CornerTexelHeight = cornerTexelHeight;
    // The middle is what two corners leave over: an image 32 wide with corners of 10 leaves 12.
    // Corners of half the image leave 0 for an even width and 1 for an odd one.
    midTexelWidth = image->Width - 2 * cornerTexelWidth;
    midTexelHeight = image->Height - 2 * cornerTexelHeight;
    ContentsChanged();
}

void NinePatch::UpdateContentLayout() {
    UIElementWrapper::UpdateContentLayout();
    // Without an image the rectangles keep their old values, which DrawContents does not use in
    // that case.
    if (!image) return;
    const UILayout& cl = contentLayout;
    // A Width or Height other than 0 set on the element takes precedence over the laid-out size.
    float frameWidth = Width != 0 ? Width : cl.Width;
    float frameHeight = Height != 0 ? Height : cl.Height;
    int cw = CornerTexelWidth, ch = CornerTexelHeight, mw = midTexelWidth, mh = midTexelHeight;
    int x = TruncateToInt(cl.Offset.X);
    int y = TruncateToInt(cl.Offset.Y);
    // Corners are drawn at their texel size and the edges fill the rest: a frame 100 wide with
    // corners of 10 leaves 80 to stretch over.
    int w = TruncateToInt(frameWidth) - 2 * cw;
    int h = TruncateToInt(frameHeight) - 2 * ch;
    using R = JexMath::Rectangle;
    ul = {R(0, 0, cw, ch), R(x, y, cw, ch)};
    um = {R(cw, 0, mw, ch), R(x + cw, y, w, ch)};
    ur = {R(cw + mw, 0, cw, ch), R(x + cw + w, y, cw, ch)};
    ml = {R(0, ch, cw, mh), R(x, y + ch, cw, h)};
    if (drawCenter) m = {R(cw, ch, mw, mh), R(x + cw, y + ch, w, h)};
    mr = {R(cw + mw, ch, cw, mh), R(x + cw + w, y + ch, cw, h)};
    ll = {R(0, ch + mh, cw, ch), R(x, y + ch + h, cw, ch)};
    lm = {R(cw, ch + mh, mw, ch), R(x + cw, y + ch + h, w, ch)};
    lr = {R(cw + mw, ch + mh, cw, ch), R(x + cw + w, y + ch + h, cw, ch)};
}

void NinePatch::DrawContents() {
    // Exactly one of the two calls to the base runs, before the frame or after it, so the child is
    // drawn once, with or without an image.
    if (DrawOnTop) UIElementWrapper::DrawContents();
    // The local pointer keeps the image alive through all the draw calls.
    if (std::shared_ptr<JexImage> current = image) {
        std::shared_ptr<Jex2DGraphicsContext> context =
            JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
        if (!context) throw InvalidOperation("NinePatch::DrawContents needs the game's UI graphics context");
        JexColor color = Color;
        // Three opacities are multiplied into a copy, leaving Color unchanged: a layout alpha of
        // 0.5, a colour alpha of 200 and an Alpha() of 1 give 100.
        color.A = TruncateToByte(contentLayout.Alpha * static_cast<float>(Color.A) * Alpha());
        auto depth = static_cast<float>(ID);
        for (const NinePatchRectangle* piece : {&ul, &um, &ur, &ml})
            context->DrawImage(*current, depth, piece->Source, piece->Destination, color);
        if (drawCenter) context->DrawImage(*current, depth, m.Source, m.Destination, color);
        for (const NinePatchRectangle* piece : {&mr, &ll, &lm, &lr})
            context->DrawImage(*current, depth, piece->Source, piece->Destination, color);
    }
    if (!DrawOnTop) UIElementWrapper::DrawContents();
}

}  // namespace Jexora
