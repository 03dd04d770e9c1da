#pragma once
// The application object's registries of images, animations, coordinate sets and fonts, and the
// loading of the image manifest. JexGame derives from this, so they are reached as JexGame's own.
#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Jexora {

class EngineHost;
class JexAnimationCoordinateSet;
class JexAnimationSequence;
class JexFont;
class JexGame;
class JexImage;
struct ImageManifest;
struct ImageManifestFont;

/// Everything the game finds by name for the whole run: images (a name may hold no image when its
/// file was missing), the animation sequences and marker sets of sprites, and fonts.
class JexContentRegistry {
public:
    using AnimationList = std::vector<std::shared_ptr<JexAnimationSequence>>;
    using CoordinateSetList = std::vector<std::shared_ptr<JexAnimationCoordinateSet>>;

    virtual ~JexContentRegistry();

    /// Folder of images, sprite sheets and the image manifest.
    std::string DefaultImagePath = "Textures";
    /// Folder of scanned font images.
    std::string DefaultFontPath = "Fonts";
    /// Set from each sprite sheet's record while the manifest loads; stored only.
    bool RequireReadableImages = false;

    /// The registered image, or none (also for a name never registered).
    std::shared_ptr<JexImage> GetImage(const std::string& imageName) const;
    /// The sequences registered for a sprite, or none.
    std::shared_ptr<const AnimationList> GetAnimations(const std::string& imageName) const;
    /// The marker coordinate sets registered for a sprite (shared with the animations), or none.
    std::shared_ptr<CoordinateSetList> GetAnimationCoordinates(const std::string& imageName) const;

    /// Reads packaged XML content into a record; Record needs a ReadXmlRecord(bytes, fileName,
    /// Record&) overload (the image manifest has one). Missing or rejected content throws.
    template <typename Record>
    Record DeserializeXml(const std::string& path) {
        std::vector<std::uint8_t> bytes = ReadXmlContent(path);
        Record record{};
        ReadXmlRecord(std::span<const std::uint8_t>(bytes), path, record);
        return record;
    }
    /// The UTF-8 bytes of the text, without a byte-order mark.
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text);
    /// Packaged text content; backslashes become "/" and ".txt" is dropped. Missing content throws.
    std::string ReadText(std::string_view path);
    /// A stream over the packaged content's bytes. Missing content throws.
    std::unique_ptr<std::istream> OpenContentStream(const std::string& path);

    void LoadImageManifest(const ImageManifest& manifest);
    /// The prefix goes before the names of plain images and sheets (and the mask's content name),
    /// never before sprite names or file names.
    void LoadImageManifest(const ImageManifest& manifest, const std::string& namePrefix);

    /// Loads the image at the path and registers it under the name, also when it is missing.
    std::shared_ptr<JexImage> AddImage(const std::string& name, const std::string& path);
    /// Loads the image of that name from the image folder.
    std::shared_ptr<JexImage> AddImage(const std::string& name);
    std::shared_ptr<JexImage> AddImage(const std::string& name, std::shared_ptr<JexImage> image);
    /// Forgets the image registered under the name; nothing when there is none.
    void RemoveImage(const std::string& name) { images.erase(name); }

    /// Loads and scans the font image of that name from the font folder.
    std::shared_ptr<JexFont> AddFont(const std::string& name);
    std::shared_ptr<JexFont> AddFont(const std::string& name, const std::string& path);
    /// A scanned font over the image (its pixel copy is kept).
    std::shared_ptr<JexFont> AddFont(const std::string& name, std::shared_ptr<JexImage> fontImage);
    /// A fixed-width font over the image when isFixedWidth, else a scanned one.
    std::shared_ptr<JexFont> AddFont(const std::string& name, std::shared_ptr<JexImage> fontImage, bool isFixedWidth);
    std::shared_ptr<JexFont> AddFont(const std::string& name, std::shared_ptr<JexFont> font);
    /// The registered font; throws LookupError for a name never registered.
    std::shared_ptr<JexFont> GetFont(const std::string& name) const;
    /// The scaled font built last for that scale, or none.
    std::shared_ptr<JexFont> GetLoadedFont(int scale) const;

    /// Builds the pre-scaled font of a manifest record over the image Name-Scale; returns the scale.
    int AddScaledFont(const ImageManifestFont& record);
    /// Registers under the name the font of scale floor(PixelScale x multiplier) (at least 1),
    /// reusing a font already built for that scale; returns the scale.
    int AddScaledFont(const std::string& name, const std::string& baseName, float sizeMultiplier);

protected:
    JexContentRegistry();

    /// Raw bytes of packaged XML content, for DeserializeXml.
    std::vector<std::uint8_t> ReadXmlContent(const std::string& path);

    std::unordered_map<std::string, std::shared_ptr<JexImage>> images;
    std::unordered_map<std::string, std::shared_ptr<const AnimationList>> animations;
    std::unordered_map<std::string, std::shared_ptr<CoordinateSetList>> coordinateSets;
    std::unordered_map<std::string, std::shared_ptr<JexFont>> fonts;
    std::unordered_map<int, std::shared_ptr<JexFont>> loadedFonts;

private:
    JexGame& Game();
    EngineHost& Host();
    void LoadSpriteSheets(const ImageManifest& manifest, const std::string& namePrefix);
};

}  // namespace Jexora
