#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Point.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class JexAnimationCoordinateSet;
class JexAnimationCoordinates;
class JexAnimationSequence;
class JexImage;
struct JexColor;

/// Plays named frame sequences over a sprite sheet whose cells of SpriteWidth x SpriteHeight run
/// left to right and wrap into rows; keeps the current sequence, frame and source rectangle.
class JexAnimation {
public:
    using CoordinateSetList = std::vector<std::shared_ptr<JexAnimationCoordinateSet>>;

    /// The registered image of that name with its frame size, shallow copies of its registered
    /// sequences and its shared coordinate sets. Throws LookupError for an unregistered name.
    explicit JexAnimation(const std::string& imageName);
    /// The image with its own frame size.
    explicit JexAnimation(const std::shared_ptr<JexImage>& image);
    /// A sprite width of 0 makes the whole image one frame.
    JexAnimation(std::shared_ptr<JexImage> image, int spriteWidth, int spriteHeight);

    /// Cell n lies at ((n w) mod W, ((n w) div W) h). Throws ArgumentError for a sheet width of 0.
    static JexMath::Rectangle GetFrameRectangle(const JexImage& image, int spriteWidth, int spriteHeight, int cell);
    static JexMath::Rectangle GetFrameRectangle(int imageWidth, int spriteWidth, int spriteHeight, int cell);
    /// The cell of entry index of the named sequence (a mirrored entry gives its own cell).
    JexMath::Rectangle GetFrameRectangle(const std::string& sequenceName, int index) const;

    void AddSequence(std::shared_ptr<JexAnimationSequence> sequence);
    void AddSequence(const std::string& name, std::vector<int> frames, float speed, bool loop);
    void AddSequence(const std::string& name, std::vector<int> frames, float speed, bool loop,
                     std::function<void()> frameSwitchAction);
    bool HasSequence(const std::string& name) const;
    /// The sequence, or none.
    std::shared_ptr<JexAnimationSequence> GetSequence(const std::string& name) const;
    std::shared_ptr<JexAnimationSequence> DuplicateSequence(const std::string& name) const;
    std::shared_ptr<JexAnimationSequence> DuplicateSequence(const JexAnimationSequence& sequence) const;
    void AddSequenceMirrorX(const std::string& name, const std::string& sourceName);
    void AddSequenceMirrorY(const std::string& name, const std::string& sourceName);
    void AddSequenceMirrorXY(const std::string& name, const std::string& sourceName);

    /// Throws LookupError for a name the animation does not hold.
    void PlaySequence(const std::string& name);
    void PlaySequence(const std::string& name, float startPosition);
    void PlaySequence(const std::string& name, float startPosition, bool revert);
    /// With revert, the sequence playing now is played again when this non-looping one ends.
    void PlaySequence(const std::shared_ptr<JexAnimationSequence>& sequence, float startPosition, bool revert);
    void ClearRevertSequence() { revertSequence.reset(); }

    void SetFrame(int index);
    bool CurrentFrameIsMirrored() const;
    /// Where an art pixel of the current frame lands on screen inside the bounding box.
    JexMath::Vector2 GetFramePixelPosition(const JexMath::Rectangle& boundingBox, JexMath::Point artPixel) const;
    /// The points of the colour in the first coordinate set of that name, or none.
    std::shared_ptr<JexAnimationCoordinates> GetCoordinates(const std::string& setName, const JexColor& color) const;
    /// Each point of the whole sprite image as a point within its own frame.
    std::vector<JexMath::Point> GetFramePoints(std::span<const JexMath::Point> imagePoints) const;

    void RandomizeFrame();
    void RandomizeFrameLocked();
    void IncrementFrame();
    void Update(float secondsElapsed);

    const std::shared_ptr<JexImage>& SpriteSheetImage() const { return spriteSheetImage; }
    int SpriteWidth() const { return spriteWidth; }
    int SpriteHeight() const { return spriteHeight; }
    float CurrentPosition() const { return position; }
    int CurrentFrame() const { return currentFrame; }
    const std::shared_ptr<JexAnimationSequence>& CurrentSequence() const { return currentSequence; }
    const JexMath::Rectangle& SpriteSubRectangle() const { return spriteSubRectangle; }

    /// Marker sets of the sprite, shared with the registry; may be none.
    std::shared_ptr<CoordinateSetList> CoordinateSets;

private:
    std::shared_ptr<JexAnimationSequence> RequireSequence(const std::string& name) const;
    /// The current entry of Frames, or none when the index is outside a (possibly swapped) array.
    bool CurrentEntry(int& entry) const;
    void UpdateSubRectangle();
    void AddMirror(const std::string& name, const std::string& sourceName, bool flipX, bool flipY);

    std::shared_ptr<JexImage> spriteSheetImage;
    int spriteWidth = 0;
    int spriteHeight = 0;
    std::unordered_map<std::string, std::shared_ptr<JexAnimationSequence>> sequences;
    float position = 0;
    int currentFrame = 0;
    std::shared_ptr<JexAnimationSequence> currentSequence;
    std::shared_ptr<JexAnimationSequence> revertSequence;
    /// Counts the sequences played, so that an update sees whether its finish action played one.
    unsigned plays = 0;
    JexMath::Rectangle spriteSubRectangle;
};

}  // namespace Jexora
