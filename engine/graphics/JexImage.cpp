/*
 * Holds a picture as a platform texture plus up to two optional pixel copies, one top-down in
 * JexColor and one bottom-up in the platform's colour form. An image may instead be a view on a
 * base image: texture and full size then come from the root of the base chain, and the offsets
 * shift its coordinates into the root's. Pixel reads and writes work on the copies, so one must be
 * cached first, and an edit reaches the texture only through UpdateImageData or SetData.
 */
#include "engine/graphics/JexImage.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/JexBitArray.h"
#include "platform/Image.h"
#include "platform/Platform.h"

namespace Jexora {
namespace {

Platform::IGraphics& Graphics() { return Platform::Current().Graphics(); }

// A view and not a copy: the colours must outlive the use of the span.
std::span<const std::uint8_t> AsBytes(const JexImage::EngineColorData& colors) {
    return {reinterpret_cast<const std::uint8_t*>(colors.data()), colors.size() * sizeof(Platform::Rgba8)};
}

JexImage::EngineColorData FromBytes(const std::vector<std::uint8_t>& bytes) {
    // Bytes at the end that do not make up a whole pixel are dropped by the division.
    JexImage::EngineColorData colors(bytes.size() / sizeof(Platform::Rgba8));
    if (!colors.empty()) std::memcpy(colors.data(), bytes.data(), colors.size() * sizeof(Platform::Rgba8));
    return colors;
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::size_t PixelCount(int width, int height) {
    // Negative sizes count as 0 here; cast directly they would become huge unsigned numbers.
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
}

void CheckLength(std::size_t length, int width, int height, const char* operation) {
    if (length != PixelCount(width, height))
        throw ArgumentError(std::string("JexImage::") + operation + ": " + std::to_string(length) + " colours for a " +
                            SizeText(width, height) + " texture");
}

/// The same pixels with the rows in the other order, in the platform's colour form.
std::shared_ptr<JexImage::EngineColorData> ToBottomUp(const JexImage::ColorData& colors, int width, int height) {
    auto native = std::make_shared<JexImage::EngineColorData>(colors.size());
    for (int y = 0; y < height; ++y) {
        // With a height of 3, target row 0 comes from source row 2. The colours must already be
        // known to fill width x height, as nothing is checked here.
        const JexColor* source = colors.data() + static_cast<std::size_t>(width) * (height - 1 - y);
        Platform::Rgba8* target = native->data() + static_cast<std::size_t>(width) * y;
        for (int x = 0; x < width; ++x) target[x] = source[x].ToNativeColor();
    }
    return native;
}

}  // namespace

JexImage::JexImage() = default;

JexImage::JexImage(Platform::TextureId texture) { SetTexture(texture); }

JexImage::JexImage(int width, int height, bool cacheData) : Width(width), Height(height) {
    if (width <= 0 || height <= 0) throw ArgumentError("JexImage: a texture cannot be " + SizeText(width, height));
    texture = Graphics().CreateTexture({width, height, Platform::Filter::Point, Platform::Wrap::Clamp}, {});
    textureWidth = width;
    textureHeight = height;
    // The copy starts zeroed, while the texture was created without pixel data.
    if (cacheData) engineColorData = std::make_shared<EngineColorData>(PixelCount(width, height));
}

JexImage::JexImage(std::shared_ptr<JexImage> baseImage) : BaseImage(std::move(baseImage)) {
    if (BaseImage == nullptr) throw ArgumentError("JexImage: a sub-image needs a base image");
    // Takes the mask the base has at this moment; giving the base another mask later does not
    // change this one.
    BitMask = BaseImage->BitMask;
}

JexImage::JexImage(std::istream& stream, std::string_view source) {
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    DecodeInto(bytes, source);
}

JexImage::JexImage(std::span<const std::uint8_t> bytes, std::string_view source) { DecodeInto(bytes, source); }

// Does not call DestroyTexture; whoever owns the image calls Destroy to give the texture back.
JexImage::~JexImage() = default;

void JexImage::DecodeInto(std::span<const std::uint8_t> bytes, std::string_view source) {
    Platform::RgbaImage picture;
    try {
        // Decoded bottom-up, the row order in which textures are filled throughout this class.
        picture = Platform::DecodePng(bytes, source, Platform::RowOrder::BottomUp);
    } catch (const Platform::FormatError& error) {
        // Callers see the engine's own error type and need not know the platform's.
        throw FormatError(error.what());
    }
    Platform::TextureDesc desc;
    desc.Width = picture.Width;
    desc.Height = picture.Height;
    // Sets the image's sizes as well. The decoded pixels are not kept, so reading them later needs
    // one of the Cache methods.
    SetTexture(Graphics().CreateTexture(desc, picture.Pixels));
}

std::shared_ptr<JexImage> JexImage::FromColorData(std::shared_ptr<EngineColorData> colors, int width, int height,
                                                  bool cacheData) {
    if (width == 0 || height == 0) throw InvalidOperation("JexImage::FromColorData: zero size");
    if (width < 0 || height < 0) throw ArgumentError("JexImage::FromColorData: size " + SizeText(width, height));
    if (colors == nullptr) throw ArgumentError("JexImage::FromColorData: no colours");
    // Checked before the texture is made, so a refused call leaves nothing behind to destroy.
    CheckLength(colors->size(), width, height, "FromColorData");
    Platform::TextureId texture =
        Graphics().CreateTexture({width, height, Platform::Filter::Point, Platform::Wrap::Clamp}, AsBytes(*colors));
    auto image = std::make_shared<JexImage>(texture);
    // The image keeps the caller's array itself, so later SetPixel calls write into it.
    if (cacheData) image->engineColorData = std::move(colors);
    return image;
}

std::shared_ptr<JexImage> JexImage::FromColorData(const ColorData& colors, int width, int height, bool cacheData) {
    if (width == 0 || height == 0) throw InvalidOperation("JexImage::FromColorData: zero size");
    if (width < 0 || height < 0) throw ArgumentError("JexImage::FromColorData: size " + SizeText(width, height));
    // Must precede the conversion, which reads width x height colours without checking.
    CheckLength(colors.size(), width, height, "FromColorData");
    return FromColorData(ToBottomUp(colors, width, height), width, height, cacheData);
}

// The size of the root's texture, which can be larger than Width for an image that shows part of a
// sheet. Pixel indices and whole-texture uploads go by this size.
int JexImage::ActualWidth() const { return BaseImage ? BaseImage->ActualWidth() : textureWidth; }

int JexImage::ActualHeight() const { return BaseImage ? BaseImage->ActualHeight() : textureHeight; }

Platform::TextureId JexImage::Texture() const {
    const JexImage* image = this;
    while (image->BaseImage) image = image->BaseImage.get();
    return image->texture;
}

void JexImage::SetTexture(Platform::TextureId value) {
    texture = value;
    // Clearing the texture leaves the recorded sizes as they were.
    if (value == 0) return;
    Platform::TextureDesc desc = Graphics().DescribeTexture(value);
    textureWidth = desc.Width;
    textureHeight = desc.Height;
    // Read back through ActualWidth, so an image with a base takes the root's size and not that of
    // its own texture.
    Width = ActualWidth();
    Height = ActualHeight();
}

void JexImage::SetPenColor(JexColor color) {
    penColor = color;
    enginePenColor = color.ToNativeColor();
}

// Takes root coordinates, with the offsets already added. The bounds are the whole texture, so a
// coordinate outside a sub-image but still on its sheet is accepted.
std::size_t JexImage::TopDownIndex(int x, int y) const {
    int width = ActualWidth(), height = ActualHeight();
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw ArgumentError("JexImage: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            SizeText(width, height));
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
}

std::size_t JexImage::BottomUpIndex(int x, int y) const {
    std::size_t topDown = TopDownIndex(x, y);
    std::size_t width = static_cast<std::size_t>(ActualWidth());
    // In a 4 x 3 texture, pixel (1, 0) has top-down index 1 and lies here at 1 + 4 * 2 = 9. The
    // call above throws for an empty texture, so the remainder never divides by zero.
    return topDown % width + width * static_cast<std::size_t>(ActualHeight() - 1 - y);
}

namespace {

template <typename Colors>
auto& At(Colors& colors, std::size_t index) {
    // The index was checked against the texture's size, but the copy may have another length.
    if (index >= colors.size())
        throw ArgumentError("JexImage: pixel copy of " + std::to_string(colors.size()) + " entries has no entry " +
                            std::to_string(index));
    return colors[index];
}

}  // namespace

// Looks only at this image's own copies and not at the base's, so a sub-image has to cache before
// it can be read.
JexColor JexImage::GetPixelAbsolute(int x, int y) const {
    if (engineColorData) return JexColor::FromNativeColor(At(*engineColorData, BottomUpIndex(x, y)));
    if (data) return At(*data, TopDownIndex(x, y));
    throw InvalidOperation("JexImage::GetPixel: the image holds no pixel copy");
}

JexColor JexImage::GetPixel(int x, int y) const { return GetPixelAbsolute(x + XOffset, y + YOffset); }

// Every copy held here or up the base chain is written, so the two layouts never disagree and
// GetData after SetPixel sees the new pixel.
void JexImage::WriteRootPixel(int x, int y, JexColor color) {
    if (!HaveData()) throw InvalidOperation("JexImage::SetPixel: the image holds no pixel copy");
    // Both indices are computed before anything is written, so a bad coordinate throws with all
    // copies unchanged.
    std::size_t topDown = TopDownIndex(x, y);
    std::size_t bottomUp = BottomUpIndex(x, y);
    EngineColorData* lastNative = nullptr;
    ColorData* lastColors = nullptr;
    for (JexImage* image = this; image != nullptr; image = image->BaseImage.get()) {
        // Images along the chain often share one array after caching; comparing with the last one
        // written avoids writing it again.
        if (image->engineColorData && image->engineColorData.get() != lastNative) {
            lastNative = image->engineColorData.get();
            At(*lastNative, bottomUp) = color.ToNativeColor();
        }
        if (image->data && image->data.get() != lastColors) {
            lastColors = image->data.get();
            At(*lastColors, topDown) = color;
        }
    }
}

void JexImage::SetPixel(int x, int y, JexColor color) { WriteRootPixel(x + XOffset, y + YOffset, color); }

void JexImage::SetPixel(int x, int y) { WriteRootPixel(x + XOffset, y + YOffset, penColor); }

bool JexImage::GetMask(int x, int y) const {
    if (BitMask) {
        // The mask is indexed top-down over the whole root texture, like the JexColor copy.
        std::size_t index = TopDownIndex(x + XOffset, y + YOffset);
        return BitMask->Get(index);
    }
    // Without a mask only fully opaque pixels count: an alpha of 254 is already outside.
    return GetPixel(x, y).A == 255;
}

void JexImage::ClearImageData() { ClearImageData(JexColor::Transparent); }

// Fills the copies whole, ignoring offsets and size. A sub-image that cached through its base
// shares the base's array, so this clears the entire sheet. The texture stays as it is until an
// upload.
void JexImage::ClearImageData(JexColor color) {
    if (engineColorData) std::fill(engineColorData->begin(), engineColorData->end(), color.ToNativeColor());
    if (data) std::fill(data->begin(), data->end(), color);
}

// Encodes the root texture and not the pixel copies, so edits not yet uploaded are missing from
// the result.
std::vector<std::uint8_t> JexImage::EncodeToPNG() const {
    Platform::TextureId root = Texture();
    if (root == 0) throw InvalidOperation("JexImage::EncodeToPNG: the image has no texture");
    Platform::TextureDesc desc = Graphics().DescribeTexture(root);
    return Platform::EncodePng(desc.Width, desc.Height, Graphics().ReadTexture(root), Platform::RowOrder::BottomUp);
}

JexImage::EngineColorData JexImage::ReadBack(const char* prefix) const {
    Platform::TextureId root = Texture();
    if (root == 0) throw InvalidOperation("JexImage: no pixel copy and no texture to read back");
    Platform::TextureDesc desc = Graphics().DescribeTexture(root);
    Platform::Current().Services().Log(prefix + SizeText(desc.Width, desc.Height));
    return FromBytes(Graphics().ReadTexture(root));
}

std::shared_ptr<JexImage::ColorData> JexImage::GetData(bool forceCopy) const {
    const JexImage* root = this;
    while (root->BaseImage) root = root->BaseImage.get();
    // This is the root's own array, and writes to it change the image. With forceCopy the caller
    // gets a fresh array.
    if (!forceCopy && root->data) return root->data;
    EngineColorData readBack;
    const EngineColorData* native = root->engineColorData.get();
    if (native == nullptr) {
        // The local vector keeps the pixels alive while native points at them.
        readBack = root->ReadBack("** Get AND TRANSFORM Pixels32 on ");
        native = &readBack;
    }
    int width = root->ActualWidth(), height = root->ActualHeight();
    CheckLength(native->size(), width, height, "GetData");
    auto colors = std::make_shared<ColorData>(native->size());
    for (int y = 0; y < height; ++y) {
        const Platform::Rgba8* source = native->data() + static_cast<std::size_t>(width) * (height - 1 - y);
        JexColor* target = colors->data() + static_cast<std::size_t>(width) * y;
        for (int x = 0; x < width; ++x) target[x] = JexColor::FromNativeColor(source[x]);
    }
    return colors;
}

// Recurses to the root first, so each image on the chain ends up holding the same array and a
// pixel written through one is seen by all of them.
std::shared_ptr<JexImage::ColorData> JexImage::CacheData() {
    data = BaseImage ? BaseImage->CacheData() : GetData(false);
    return data;
}

std::shared_ptr<JexImage::EngineColorData> JexImage::GetEngineColorData() const {
    const JexImage* root = this;
    for (const JexImage* image = this; image != nullptr; image = image->BaseImage.get()) {
        // The nearest copy on the chain is handed out itself, not duplicated.
        if (image->engineColorData) return image->engineColorData;
        root = image;
    }
    // An image without a texture (a dummy) has only its top-down copy to turn into this layout.
    if (root->texture == 0 && root->data) {
        int width = root->ActualWidth(), height = root->ActualHeight();
        CheckLength(root->data->size(), width, height, "GetEngineColorData");
        return ToBottomUp(*root->data, width, height);
    }
    return std::make_shared<EngineColorData>(ReadBack("** GetPixels32 on "));
}

// Caches along the whole chain as CacheData does, for the platform layout.
std::shared_ptr<JexImage::EngineColorData> JexImage::CacheEngineColorData() {
    engineColorData = BaseImage ? BaseImage->CacheEngineColorData() : GetEngineColorData();
    return engineColorData;
}

void JexImage::SetData(std::shared_ptr<EngineColorData> colors, bool cacheData, bool makeNoLongerReadable) {
    Platform::TextureId root = Texture();
    if (root == 0) throw InvalidOperation("JexImage::SetData: the image has no texture");
    if (colors == nullptr) throw ArgumentError("JexImage::SetData: no colours");
    // The colours must cover the root's full size even when this image is only a part of it,
    // because the upload replaces the whole texture.
    CheckLength(colors->size(), ActualWidth(), ActualHeight(), "SetData");
    Graphics().UpdateTexture(root, AsBytes(*colors));
    if (cacheData) engineColorData = std::move(colors);
}

void JexImage::SetData(const std::shared_ptr<ColorData>& colors, bool cacheData) {
    if (colors == nullptr) throw ArgumentError("JexImage::SetData: no colours");
    int width = ActualWidth(), height = ActualHeight();
    CheckLength(colors->size(), width, height, "SetData");
    // The whole root texture is converted: a sprite or padded image must not blank the rest of its sheet.
    SetData(ToBottomUp(*colors, width, height), cacheData);
}

void JexImage::UpdateImageData(bool makeNoLongerReadable) {
    // The platform copy is preferred since it uploads without conversion; the other is turned over
    // on each call.
    if (engineColorData) {
        SetData(engineColorData, false, makeNoLongerReadable);
    } else if (data) {
        SetData(data, false);
    } else {
        throw InvalidOperation("JexImage::UpdateImageData: the image holds no pixel copy");
    }
}

// Drops only this image's hold on the arrays; a base or sub-image that shares them keeps its own.
void JexImage::FreeData() {
    data.reset();
    engineColorData.reset();
}

void JexImage::Destroy() {
    // A sub-image never destroys the texture it borrows from its base. Setting the id to 0
    // afterwards keeps a second call from destroying it twice.
    if (BaseImage == nullptr && texture != 0) Graphics().DestroyTexture(texture);
    texture = 0;
    FreeData();
}

}  // namespace Jexora
