#pragma once
// The headless graphics: the CPU state of every back end, drawn by the software renderer, with
// each frame's submissions and cameras recorded for tests to inspect.
#include <unordered_map>
#include <vector>

#include "platform/common/GraphicsState.h"
#include "platform/common/SoftwareRenderer.h"

namespace Platform {

/// One submission of a frame, with the mesh streams and material settings it was made with.
struct RecordedDraw {
    MeshId Mesh = 0;
    MaterialId Material = 0;
    std::string MaterialName;
    TextureId Texture = 0;
    int Queue = 0;
    Float4 Tint{1, 1, 1, 1};
    Matrix4 Transform = IdentityMatrix4;
    int Layer = 0;
    bool CastShadows = false, ReceiveShadows = false;
    std::shared_ptr<const GraphicsState::MeshSnapshot> Data;
};

/// One camera that drew in a frame: its settings then, and the submissions it drew, in order.
struct RecordedCamera {
    CameraId Id = 0;
    std::string Name;
    CameraState State;
    std::vector<std::size_t> Draws;  ///< indexes into RecordedFrame::Submissions
};

struct RecordedFrame {
    std::uint64_t Index = 0;  ///< the loop frame it was ended in (0 before the loop starts)
    bool Presented = false;
    int DrawCalls = 0;
    std::vector<RecordedDraw> Submissions;  ///< in call order
    std::vector<RecordedCamera> Cameras;    ///< in drawing order
};

class HeadlessGraphics : public GraphicsState {
public:
    HeadlessGraphics(int width, int height, std::size_t framesKept, bool drawPixels = true);

    void EndFrame() override;
    /// Without pixels there is no picture to read: the screen and a render target's colour throw
    /// std::logic_error rather than answer blank.
    std::vector<std::uint8_t> ReadScreen(int& width, int& height) override;
    std::vector<std::uint8_t> ReadTexture(TextureId texture) override;
    int MaxTextureSize() const override { return MaxTextureSide; }
    std::string DeviceVendor() const override { return "Headless"; }
    std::string DeviceVersion() const override { return "Software 1.0"; }

    /// Whether the draws of the frames to come are turned into pixels; the picture stays as last drawn.
    void SetDrawPixels(bool on) { drawPixels = on; }
    /// A new drawable size; the picture starts black.
    void Resize(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    void SetFrameIndex(std::uint64_t index) { frameIndex = index; }
    /// The most recent ended frames, oldest first.
    const std::vector<RecordedFrame>& Frames() const { return frames; }
    void ClearFrames() { frames.clear(); }

protected:
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void TargetCreated(TargetId id, const Target& target) override;
    void TargetDestroyed(TargetId id) override;
    int DrawCamera(const CameraRecord& camera, int targetWidth, int targetHeight,
                   const std::vector<const Draw*>& draws) override;
    void Present() override;

private:
    int width, height;
    std::size_t framesKept;
    bool drawPixels;
    std::uint64_t frameIndex = 0;
    std::vector<std::uint8_t> drawing;
    std::vector<float> depth;
    std::unordered_map<TargetId, std::vector<float>> targetDepths;
    SoftwareRenderer renderer;
    std::vector<RecordedFrame> frames;
    /// Camera records of dropped frames, kept for their storage.
    std::vector<RecordedCamera> spareCameras;
    RecordedFrame* recording = nullptr;
    const Draw* firstQueued = nullptr;
};

}  // namespace Platform
