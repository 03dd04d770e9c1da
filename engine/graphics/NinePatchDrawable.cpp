/*
 * Cuts one image into nine source rectangles and stretches them over the drawable's area.
 * UpdateImage derives the corner and middle sizes whenever the image is set, Update turns those
 * sizes and the current position into nine source and destination pairs, and Draw sends the stored
 * pairs to the graphics context. Draw computes no geometry, so a moved or resized panel needs an
 * Update first.
 */
#include "engine/graphics/NinePatchDrawable.h"

#include "engine/core/Errors.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

NinePatchDrawable::NinePatchDrawable(std::shared_ptr<JexImage> image) {
    NinePatchDrawable::SetImage(std::move(image));
    UpdateImage();
}

void NinePatchDrawable::SetImage(std::shared_ptr<JexImage> value) {
    JexDrawable::SetImage(std::move(value));
    UpdateImage();
}

void NinePatchDrawable::UpdateImage() {
    int width = image ? image->Width : 0;
    int height = image ? image->Height : 0;
    // A width of 7 gives corners of 3 and a middle of 1; a width of 8 gives corners of 4 and a
    // middle of 0. No image gives zeros throughout.
    CornerTexelWidth = width / 2;
    CornerTexelHeight = height / 2;
    middleTexelWidth = width - 2 * CornerTexelWidth;
    middleTexelHeight = height - 2 * CornerTexelHeight;
}

void NinePatchDrawable::Update(float secondsElapsed) {
    JexDrawable::Update(secondsElapsed);
    // Sums in 64 bits, saturated: a huge position must not overflow.
    auto sum = [](std::int64_t a, std::int64_t b = 0, std::int64_t c = 0) { return TruncateToInt(double(a + b + c)); };
    std::int64_t cw = CornerTexelWidth, ch = CornerTexelHeight, mw = middleTexelWidth, mh = middleTexelHeight;
    std::int64_t x = TruncateToInt(X), y = TruncateToInt(Y);
    // The stretched span is what the two fixed corners leave: Width 100 with corners of 3 gives
    // columns of 3, 94 and 3.
    std::int64_t w = TruncateToInt(Width) - 2 * cw, h = TruncateToInt(Height) - 2 * ch;
    auto rect = [&](std::int64_t rx, std::int64_t ry, std::int64_t rw, std::int64_t rh) {
        return JexMath::Rectangle(sum(rx), sum(ry), sum(rw), sum(rh));
    };
    pieces[0] = {rect(0, 0, cw, ch), rect(x, y, cw, ch)};
    pieces[1] = {rect(cw, 0, mw, ch), rect(x + cw, y, w, ch)};
    pieces[2] = {rect(cw + mw, 0, cw, ch), rect(x + cw + w, y, cw, ch)};
    pieces[3] = {rect(0, ch, cw, mh), rect(x, y + ch, cw, h)};
    pieces[4] = {rect(cw, ch, mw, mh), rect(x + cw, y + ch, w, h)};
    pieces[5] = {rect(cw + mw, ch, cw, mh), rect(x + cw + w, y + ch, cw, h)};
    pieces[6] = {rect(0, ch + mh, cw, ch), rect(x, y + ch + h, cw, ch)};
    pieces[7] = {rect(cw, ch + mh, mw, ch), rect(x + cw, y + ch + h, w, ch)};
    pieces[8] = {rect(cw + mw, ch + mh, cw, ch), rect(x + cw + w, y + ch + h, cw, ch)};
}

void NinePatchDrawable::Draw() {
    if (!Visible) return;
    std::shared_ptr<JexImage> drawn = Image();
    if (drawn == nullptr) return;
    // Checked after the image, so a panel without one draws nothing and needs no context.
    if (graphicsContext == nullptr)
        throw InvalidOperation("NinePatchDrawable: drawn before it was put into a 2D scene");
    for (const NinePatchRectangle& piece : pieces)
        graphicsContext->DrawImage(*drawn, Depth(), piece.Source, piece.Destination, Color);
}

}  // namespace Jexora
