#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "platform/Graphics.h"

namespace Jexora {

class JexBitArray;

/// The engine's image: a root image owns an RGBA texture; a sub-image is a rectangle inside its base
/// image's texture (every sprite of a sheet is one). It may carry an animation frame size, a
/// collision bit mask and CPU copies of the whole root texture in two layouts: `data` with rows
/// from the top, `engineColorData` in the platform's layout with rows from the bottom.
class JexImage {
public:
    using ColorData = std::vector<JexColor>;
    using EngineColorData = std::vector<Platform::Rgba8>;

    /// RGBA, one byte per channel, no mipmaps: every texture this class makes.
    static constexpr int EngineTextureBytesPerPixel = 4;

    int Width = 0;
    int Height = 0;
    int SpriteWidth = 0;
    int SpriteHeight = 0;
    /// May be drawn with a source rectangle larger than itself in one piece.
    bool CanTile = false;
    /// One bit per root texture pixel, rows from the top; shared by a sheet and its sprites.
    std::shared_ptr<const JexBitArray> BitMask;
    /// The image whose texture a sub-image lies in; null for a root image.
    std::shared_ptr<JexImage> BaseImage;
    /// Left and top edge of this image inside the root texture, counted from the top left.
    int XOffset = 0;
    int YOffset = 0;

    JexImage();
    /// A root image over an existing texture, sized from it.
    explicit JexImage(Platform::TextureId texture);
    JexImage(int width, int height) : JexImage(width, height, false) {}
    /// A new transparent texture, point filtered and clamped; cacheData keeps a zeroed platform-layout copy.
    JexImage(int width, int height, bool cacheData);
    /// A sub-image sharing the base's texture and bit mask; the caller sets size and offsets.
    explicit JexImage(std::shared_ptr<JexImage> baseImage);
    /// Decodes an encoded picture (PNG) from the whole stream; throws FormatError naming the source
    /// if it is not one. Filtering and wrapping stay at the platform's defaults for a new texture.
    explicit JexImage(std::istream& stream, std::string_view source = "picture");
    explicit JexImage(std::span<const std::uint8_t> bytes, std::string_view source = "picture");
    virtual ~JexImage();
    JexImage(const JexImage&) = delete;
    JexImage& operator=(const JexImage&) = delete;

    /// Rows from the bottom. Throws InvalidOperation for a zero size, ArgumentError for a short array.
    static std::shared_ptr<JexImage> FromColorData(std::shared_ptr<EngineColorData> colors, int width, int height,
                                                   bool cacheData = false);
    /// Rows from the top.
    static std::shared_ptr<JexImage> FromColorData(const ColorData& colors, int width, int height,
                                                   bool cacheData = false);

    /// Size of the whole root texture.
    virtual int ActualWidth() const;
    virtual int ActualHeight() const;
    virtual void SetPenColor(JexColor color);
    /// Writes the CPU copy only; the texture shows it after UpdateImageData.
    virtual void SetPixel(int x, int y, JexColor color);
    virtual void SetPixel(int x, int y);

    /// The root image's texture; 0 when there is none.
    Platform::TextureId Texture() const;
    void SetTexture(Platform::TextureId value);
    JexColor PenColor() const { return penColor; }

    bool IsInBounds(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    bool HaveData() const { return data != nullptr || engineColorData != nullptr; }
    /// This image's own pixel, from a held CPU copy. Throws InvalidOperation without one and
    /// ArgumentError outside the root texture.
    JexColor GetPixel(int x, int y) const;
    /// Root texture pixel (x, y), ignoring offsets.
    JexColor GetPixelAbsolute(int x, int y) const;
    /// Solid: the bit mask's bit when there is one, else alpha 255.
    bool GetMask(int x, int y) const;
    void ClearImageData();
    void ClearImageData(JexColor color);
    std::vector<std::uint8_t> EncodeToPNG() const;

    /// The root's top-down copy (the held array itself unless forceCopy), else a new array made from
    /// the platform-layout copy or read back from the texture.
    std::shared_ptr<ColorData> GetData(bool forceCopy = false) const;
    std::shared_ptr<ColorData> CacheData();
    /// The first platform-layout copy on this image or up its base chain, else read back (not kept).
    std::shared_ptr<EngineColorData> GetEngineColorData() const;
    std::shared_ptr<EngineColorData> CacheEngineColorData();
    /// Uploads a whole root texture, rows from the bottom; cacheData keeps the array as this image's copy.
    /// The platform keeps a readable copy of every texture, so makeNoLongerReadable changes nothing.
    void SetData(std::shared_ptr<EngineColorData> colors, bool cacheData = false, bool makeNoLongerReadable = false);
    /// Uploads a whole root texture given with rows from the top.
    void SetData(const std::shared_ptr<ColorData>& colors, bool cacheData = false);
    /// Uploads the held CPU copy (platform layout first); throws InvalidOperation without one.
    void UpdateImageData(bool makeNoLongerReadable = false);
    void FreeData();
    /// A root image destroys its texture; either kind drops its texture reference and CPU copies.
    void Destroy();

    /// The CPU copies held by this very image (shared with the root and sibling sprites once cached).
    const std::shared_ptr<ColorData>& Data() const { return data; }
    const std::shared_ptr<EngineColorData>& HeldEngineColorData() const { return engineColorData; }

protected:
    /// Index of root pixel (x, y) in a top-down array; throws outside the root texture.
    std::size_t TopDownIndex(int x, int y) const;
    std::size_t BottomUpIndex(int x, int y) const;
    void WriteRootPixel(int x, int y, JexColor color);

    std::shared_ptr<ColorData> data;
    JexColor penColor;
    std::shared_ptr<EngineColorData> engineColorData;
    Platform::Rgba8 enginePenColor;

private:
    void DecodeInto(std::span<const std::uint8_t> bytes, std::string_view source);
    EngineColorData ReadBack(const char* prefix) const;

    Platform::TextureId texture = 0;
    int textureWidth = 0;
    int textureHeight = 0;
};

}  // namespace Jexora
