/*
 * Plays named frame sequences over a sprite sheet and keeps spriteSubRectangle, the part of the
 * sheet that belongs to the current frame. Sequences are stored by name, and the first one added
 * becomes current; PlaySequence switches between them and Update moves the playback on by elapsed
 * time. The position is a fractional frame count, while currentFrame is the whole frame on show,
 * and UpdateSubRectangle must follow a change of currentFrame for the rectangle to match. Sequence
 * callbacks run in the middle of PlaySequence and Update and may call back into the animation, so
 * both methods are ordered to cope with a sequence that changes under them.
 */
#include "engine/graphics/JexAnimation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

namespace {

std::shared_ptr<JexImage> RequireImage(const std::string& imageName) {
    std::shared_ptr<JexImage> image = JexGame::Require("JexAnimation").GetImage(imageName);
    if (!image) throw LookupError("JexAnimation: no image named " + imageName);
    return image;
}

// Cell n of a sheet of width W with cells of w x h, in 64 bits so that no product overflows.
JexMath::Rectangle CellRectangle(int sheetWidth, int spriteWidth, int spriteHeight, std::int64_t cell) {
    // Cells are numbered along rows, as one long strip folded at the sheet width. With a sheet 128
    // wide and 32 x 32 cells, cell 5 gives a = 160, so x = 160 % 128 = 32 and y = 1 * 32 = 32. The
    // results fall on cell borders only when the sheet width is a multiple of the sprite width.
    if (sheetWidth == 0) throw ArgumentError("JexAnimation: a sprite sheet of width 0 has no cells");
    const std::int64_t a = cell * spriteWidth;
    return JexMath::Rectangle(static_cast<std::int32_t>(a % sheetWidth),
                              static_cast<std::int32_t>((a / sheetWidth) * spriteHeight), spriteWidth, spriteHeight);
}

// Rounds down rather than toward zero, so a position of -0.25 becomes frame -1, which CurrentEntry
// rejects, and not frame 0.
int FloorToInt(float value) { return TruncateToInt(std::floor(static_cast<double>(value))); }

}  // namespace

JexAnimation::JexAnimation(const std::string& imageName) : JexAnimation(RequireImage(imageName)) {
    JexGame& game = JexGame::Require("JexAnimation");
    // Registered sequences are added as copies, so renaming one or setting its flip flags here
    // does not touch the registered object. The first non-null one becomes the current sequence.
    if (auto registered = game.GetAnimations(imageName))
        for (const auto& sequence : *registered)
            if (sequence) AddSequence(sequence->ShallowCopy());
    CoordinateSets = game.GetAnimationCoordinates(imageName);
}

// A null image passes sizes of 0 on, so that the main constructor reports it with ArgumentError
// instead of this line dereferencing it.
JexAnimation::JexAnimation(const std::shared_ptr<JexImage>& image)
    : JexAnimation(image, image ? image->SpriteWidth : 0, image ? image->SpriteHeight : 0) {}

JexAnimation::JexAnimation(std::shared_ptr<JexImage> image, int spriteWidthValue, int spriteHeightValue)
    : spriteSheetImage(std::move(image)) {
    if (!spriteSheetImage) throw ArgumentError("JexAnimation: no sprite sheet image");
    // A sprite width of 0 means the whole image is one frame; the given height is then ignored as
    // well.
    if (spriteWidthValue == 0) {
        spriteWidth = spriteSheetImage->Width;
        spriteHeight = spriteSheetImage->Height;
    } else {
        spriteWidth = spriteWidthValue;
        spriteHeight = spriteHeightValue;
    }
    // Starts on cell 0, so there is a usable rectangle even before a sequence is added.
    spriteSubRectangle = JexMath::Rectangle(0, 0, spriteWidth, spriteHeight);
}

JexMath::Rectangle JexAnimation::GetFrameRectangle(const JexImage& image, int spriteWidth, int spriteHeight, int cell) {
    return GetFrameRectangle(image.Width, spriteWidth, spriteHeight, cell);
}

JexMath::Rectangle JexAnimation::GetFrameRectangle(int imageWidth, int spriteWidth, int spriteHeight, int cell) {
    return CellRectangle(imageWidth, spriteWidth, spriteHeight, cell);
}

JexMath::Rectangle JexAnimation::GetFrameRectangle(const std::string& sequenceName, int index) const {
    std::shared_ptr<JexAnimationSequence> sequence = RequireSequence(sequenceName);
    if (!sequence->Frames || index < 0 || static_cast<std::size_t>(index) >= sequence->Frames->size())
        throw ArgumentError("JexAnimation: sequence " + sequenceName + " has no frame " + std::to_string(index));
    // A negative entry means the cell is shown mirrored, so -7 is cell 7. Cell 0 has no negative
    // form and can be mirrored only through the sequence's flip flag.
    const int entry = sequence->Frames->at(static_cast<std::size_t>(index));
    // A mirrored entry shows its own cell.
    return CellRectangle(spriteSheetImage->Width, spriteWidth, spriteHeight, std::llabs(entry));
}

// Stores the shared object itself, not a copy, and replaces an earlier sequence of the same name.
// If the replaced one is playing, it stays current until another is played. Becoming current here
// runs no FrameSwitchAction and does not count as a play.
void JexAnimation::AddSequence(std::shared_ptr<JexAnimationSequence> sequence) {
    if (!sequence) throw ArgumentError("JexAnimation: no sequence to add");
    sequences[sequence->Name] = sequence;
    if (!currentSequence) {
        currentSequence = std::move(sequence);
        position = 0;
        currentFrame = 0;
        UpdateSubRectangle();
    }
}

void JexAnimation::AddSequence(const std::string& name, std::vector<int> frames, float speed, bool loop) {
    AddSequence(std::make_shared<JexAnimationSequence>(name, std::move(frames), speed, loop));
}

void JexAnimation::AddSequence(const std::string& name, std::vector<int> frames, float speed, bool loop,
                               std::function<void()> frameSwitchAction) {
    AddSequence(
        std::make_shared<JexAnimationSequence>(name, std::move(frames), speed, loop, std::move(frameSwitchAction)));
}

bool JexAnimation::HasSequence(const std::string& name) const { return sequences.contains(name); }

std::shared_ptr<JexAnimationSequence> JexAnimation::GetSequence(const std::string& name) const {
    auto found = sequences.find(name);
    return found == sequences.end() ? nullptr : found->second;
}

std::shared_ptr<JexAnimationSequence> JexAnimation::RequireSequence(const std::string& name) const {
    std::shared_ptr<JexAnimationSequence> sequence = GetSequence(name);
    if (!sequence) throw LookupError("JexAnimation: no sequence named " + name);
    return sequence;
}

std::shared_ptr<JexAnimationSequence> JexAnimation::DuplicateSequence(const std::string& name) const {
    return RequireSequence(name)->ShallowCopy();
}

std::shared_ptr<JexAnimationSequence> JexAnimation::DuplicateSequence(const JexAnimationSequence& sequence) const {
    return sequence.ShallowCopy();
}

// The copy must be renamed before it is added, since AddSequence uses Name as the key and would
// otherwise replace the source. Flags are only switched on, so a flip the source already has is
// kept.
void JexAnimation::AddMirror(const std::string& name, const std::string& sourceName, bool flipX, bool flipY) {
    std::shared_ptr<JexAnimationSequence> copy = DuplicateSequence(sourceName);
    copy->Name = name;
    if (flipX) copy->FlipHorizontally = true;
    if (flipY) copy->FlipVertically = true;
    AddSequence(std::move(copy));
}

void JexAnimation::AddSequenceMirrorX(const std::string& name, const std::string& sourceName) {
    AddMirror(name, sourceName, true, false);
}

void JexAnimation::AddSequenceMirrorY(const std::string& name, const std::string& sourceName) {
    AddMirror(name, sourceName, false, true);
}

void JexAnimation::AddSequenceMirrorXY(const std::string& name, const std::string& sourceName) {
    AddMirror(name, sourceName, true, true);
}

void JexAnimation::PlaySequence(const std::string& name) { PlaySequence(RequireSequence(name), 0, false); }

void JexAnimation::PlaySequence(const std::string& name, float startPosition) {
    PlaySequence(RequireSequence(name), startPosition, false);
}

void JexAnimation::PlaySequence(const std::string& name, float startPosition, bool revert) {
    PlaySequence(RequireSequence(name), startPosition, revert);
}

void JexAnimation::PlaySequence(const std::shared_ptr<JexAnimationSequence>& sequence, float startPosition,
                                bool revert) {
    if (!sequence) throw ArgumentError("JexAnimation: no sequence to play");
    // Counts plays so that Update can tell that a finish action started a sequence, even when it
    // is the same one again.
    ++plays;
    // Must run before currentSequence is overwritten. Replaying the current sequence stores
    // nothing to go back to, and a play without revert drops an earlier return target.
    revertSequence = revert && sequence != currentSequence ? currentSequence : nullptr;
    currentSequence = sequence;
    const int count = sequence->FrameCount();
    // A start beyond the end wraps: 7.5 in a sequence of 6 frames becomes 1.5, which shows frame
    // 1. An empty sequence starts at 0, as fmod by zero would give NaN.
    position = count > 0 ? std::fmod(startPosition, static_cast<float>(count)) : 0;
    currentFrame = FloorToInt(position);
    // Runs from a copy, so the action may replace FrameSwitchAction while it is executing. The
    // rectangle is updated afterwards and so reflects whatever frame the action left current.
    std::function<void()> action = sequence->FrameSwitchAction;
    if (action) action();
    UpdateSubRectangle();
}

// Returns false and leaves entry untouched when there is no sequence, no frame list or no such
// frame; UpdateSubRectangle then keeps the previous rectangle.
bool JexAnimation::CurrentEntry(int& entry) const {
    if (!currentSequence || !currentSequence->Frames) return false;
    const std::vector<int>& frames = *currentSequence->Frames;
    if (currentFrame < 0 || static_cast<std::size_t>(currentFrame) >= frames.size()) return false;
    entry = frames[static_cast<std::size_t>(currentFrame)];
    return true;
}

void JexAnimation::UpdateSubRectangle() {
    int entry = 0;
    if (!CurrentEntry(entry)) return;
    spriteSubRectangle = CellRectangle(spriteSheetImage->Width, spriteWidth, spriteHeight, std::llabs(entry));
}

// Sets position together with the frame, or the next Update would jump back to the old place. The
// index is not checked, and no FrameSwitchAction runs.
void JexAnimation::SetFrame(int index) {
    currentFrame = index;
    position = static_cast<float>(index);
    UpdateSubRectangle();
}

bool JexAnimation::CurrentFrameIsMirrored() const {
    int entry = 0;
    const bool negative = CurrentEntry(entry) && entry < 0;
    const bool flip = currentSequence && currentSequence->FlipHorizontally;
    // The two kinds of mirroring cancel out: a negative entry in a horizontally flipped sequence
    // is shown unmirrored.
    return negative != flip;
}

JexMath::Vector2 JexAnimation::GetFramePixelPosition(const JexMath::Rectangle& box, JexMath::Point artPixel) const {
    const std::int64_t s = JexGame::PixelScale;
    const std::int64_t y = box.Y + artPixel.Y * s;
    std::int64_t x = 0;
    if (CurrentFrameIsMirrored())
        x = static_cast<std::int64_t>(box.X) + box.Width - 1 - (static_cast<std::int64_t>(artPixel.X) + 1) * s;
    else
        x = box.X + artPixel.X * s;
    return JexMath::Vector2(static_cast<float>(x), static_cast<float>(y));
}

std::shared_ptr<JexAnimationCoordinates> JexAnimation::GetCoordinates(const std::string& setName,
                                                                      const JexColor& color) const {
    // Null can mean that there are no sets at all or none of that name; the first set with a
    // matching name decides the result.
    if (!CoordinateSets) return nullptr;
    for (const auto& set : *CoordinateSets)
        if (set && set->Name == setName) return set->GetCoordinates(color);
    return nullptr;
}

std::vector<JexMath::Point> JexAnimation::GetFramePoints(std::span<const JexMath::Point> imagePoints) const {
    const int s = JexGame::PixelScale;
    // Sizes are converted to art pixels to fold sheet points into one frame: a frame 32 wide at
    // scale 4 has 8 art pixels, so x = 19 becomes 3. A size of 0 is refused because it would be
    // the divisor below.
    const int frameWidth = s != 0 ? spriteWidth / s : 0;
    const int frameHeight = s != 0 ? spriteHeight / s : 0;
    if (frameWidth == 0 || frameHeight == 0)
        throw ArgumentError("JexAnimation: the frame is less than one art pixel at pixel scale " + std::to_string(s));
    std::vector<JexMath::Point> points;
    points.reserve(imagePoints.size());
    for (const JexMath::Point& point : imagePoints) points.emplace_back(point.X % frameWidth, point.Y % frameHeight);
    return points;
}

void JexAnimation::RandomizeFrame() {
    if (!currentSequence) return;
    const int count = currentSequence->FrameCount();
    if (count == 0) return;
    // The fraction is kept, so animations randomized together also differ in when they switch
    // frames. RandomizeFrameLocked starts exactly on a frame instead, which keeps equal speeds in
    // step.
    position = JexGame::Random->Next() * static_cast<float>(count);
    // A draw of exactly 1 lands one past the end: show the last frame.
    currentFrame = std::min(FloorToInt(position), count - 1);
    UpdateSubRectangle();
}

void JexAnimation::RandomizeFrameLocked() {
    if (!currentSequence) return;
    const int count = currentSequence->FrameCount();
    if (count == 0) return;
    currentFrame = JexGame::Random->Next(count);
    position = static_cast<float>(currentFrame);
    UpdateSubRectangle();
}

void JexAnimation::IncrementFrame() {
    // Moves one whole frame whatever the speed, then lets Update with no elapsed time handle
    // wrapping, finishing and the switch action.
    position += 1;
    Update(0);
}

void JexAnimation::Update(float secondsElapsed) {
    // This local pointer keeps the sequence alive while its own actions may replace
    // currentSequence.
    std::shared_ptr<JexAnimationSequence> sequence = currentSequence;
    if (!sequence) return;
    const int count = sequence->FrameCount();
    if (count == 0) return;
    position += sequence->AnimationSpeed * secondsElapsed;

    if (!sequence->Loop && position >= static_cast<float>(count)) {
        std::function<void()> finish = sequence->FinishAction;
        const unsigned playsBefore = plays;
        if (finish) finish();
        // The finish action may have played a sequence, this one again or another: it starts
        // where it was put.
        if (plays != playsBefore) return;
        // The local copy is needed because PlaySequence takes its sequence by reference and clears
        // revertSequence itself.
        if (std::shared_ptr<JexAnimationSequence> revert = revertSequence) {
            revertSequence.reset();
            PlaySequence(revert, 0, false);
            return;
        }
        // Goes back to the start of the last frame, with the count read again in case the action
        // changed the frames. While time keeps advancing a positive speed, the end is reached
        // again and the finish action runs again.
        position = static_cast<float>(sequence->FrameCount() - 1);
        return;
    }

    const int frame = FloorToInt(position);
    if (frame != currentFrame && (sequence->Loop || frame < count)) {
        // Position is not wrapped yet, so with 4 frames a position of 5.2 gives frame 5 and shows
        // frame 1. A looping sequence of one frame also gets here on each pass, and its switch
        // action runs then.
        currentFrame = frame % count;
        std::function<void()> action = sequence->FrameSwitchAction;
        if (action) action();
        UpdateSubRectangle();
    }
    // Reads currentSequence afresh, since the switch action may have played another one; position
    // must be wrapped by the length of the sequence that is now current.
    if (currentSequence) {
        const int currentCount = currentSequence->FrameCount();
        if (currentCount > 0) position = std::fmod(position, static_cast<float>(currentCount));
    }
}

}  // namespace Jexora
