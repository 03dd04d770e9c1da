/*
 * Puts the canvas interface over one image by checking coordinates against the image's rectangle
 * and passing pixel reads and writes on to it. Edits stay in the image's pixel copy until
 * UpdateImageData uploads them.
 */
#include "engine/graphics/JexEditableImage.h"

#include "engine/core/Errors.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

JexEditableImage::JexEditableImage(std::shared_ptr<JexImage> image) : Image(std::move(image)) {
    Checked().CacheEngineColorData();
}

JexEditableImage::JexEditableImage(int width, int height, bool createTexture) {
    if (createTexture) {
        Image = std::make_shared<JexImage>(width, height, true);
    } else {
        Image = std::make_shared<JexDummyImage>(width, height, true);
    }
}

// Image is a public member and may be reset at any time, so access goes through this null check
// first.
JexImage& JexEditableImage::Checked() const {
    if (Image == nullptr) throw InvalidOperation("JexEditableImage: no image");
    return *Image;
}

JexMath::Rectangle JexEditableImage::ImageRectangle() const { return {0, 0, Checked().Width, Checked().Height}; }

int JexEditableImage::ImageWidth() const { return Checked().Width; }

int JexEditableImage::ImageHeight() const { return Checked().Height; }

JexColor JexEditableImage::GetPixel(int x, int y) const {
    // ImageRectangle also makes the null check, which is why Image is used directly below. The
    // image itself throws outside its texture, while the canvas answers quietly.
    if (!ImageRectangle().Contains(x, y)) return JexColor::Transparent;
    return Image->GetPixel(x, y);
}

void JexEditableImage::SetPen(JexColor pen) {
    JexCanvas2D<JexColor>::SetPen(pen);
    // The image keeps its own pen, and SetPixel without a colour draws with that one, so both pens
    // must change together.
    Checked().SetPenColor(pen);
}

bool JexEditableImage::SetPixel(int x, int y) {
    if (!ImageRectangle().Contains(x, y)) return false;
    Image->SetPixel(x, y);
    return true;
}

bool JexEditableImage::SetPixel(int x, int y, JexColor colour) {
    if (!ImageRectangle().Contains(x, y)) return false;
    Image->SetPixel(x, y, colour);
    return true;
}

void JexEditableImage::UpdateImageData(bool makeNoLongerReadable) { Checked().UpdateImageData(makeNoLongerReadable); }

void JexEditableImage::Destroy() { Checked().Destroy(); }

}  // namespace Jexora
