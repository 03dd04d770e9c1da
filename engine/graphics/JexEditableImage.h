#pragma once
#include <memory>

#include "engine/graphics/JexCanvas2D.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {

class JexImage;

/// A pixel canvas over one image's CPU copy: every primitive ends in pixel writes to the copy,
/// which reach the screen when the caller uploads them with UpdateImageData.
class JexEditableImage : public JexCanvas2D<JexColor> {
public:
    using JexCanvas2D<JexColor>::SetPixel;

    /// Caches the image's platform-layout copy so that edits go there.
    explicit JexEditableImage(std::shared_ptr<JexImage> image);
    JexEditableImage(int width, int height) : JexEditableImage(width, height, true) {}
    /// With createTexture a new image with a texture and a zeroed copy; without, a dummy image kept in memory.
    JexEditableImage(int width, int height, bool createTexture);

    std::shared_ptr<JexImage> Image;

    JexMath::Rectangle ImageRectangle() const override;
    int ImageWidth() const override;
    int ImageHeight() const override;
    /// Transparent outside the image.
    JexColor GetPixel(int x, int y) const override;
    void SetPen(JexColor pen) override;
    bool SetPixel(int x, int y) override;
    bool SetPixel(int x, int y, JexColor colour) override;

    void UpdateImageData(bool makeNoLongerReadable = false);
    void Destroy();

private:
    JexImage& Checked() const;
};

}  // namespace Jexora
