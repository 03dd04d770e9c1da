#pragma once

namespace Jexora {

/// One animated strip of an atlas row: its frames are neighbouring columns, and each step moves
/// every tile of the strip on to the next frame.
class TileAnimation {
public:
    int YTileOffset = 0;
    int XTileOffsetStart = 0;
    int NumFrames = 0;
    float SecondsPerFrame = 0;
    /// Set for one update when the strip must advance; not stored.
    bool Dirty = false;

    /// Takes at most one frame step per update, however long the update.
    void Update(float secondsElapsed);

    float SecondsInFrame() const { return secondsInFrame; }

private:
    float secondsInFrame = 0;
};

}  // namespace Jexora
