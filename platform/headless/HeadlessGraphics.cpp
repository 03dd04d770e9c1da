/*
 * Records each ended frame's submissions and cameras, and draws them into CPU buffers when pixels
 * are wanted. EndFrame copies the queued draws into a RecordedFrame, then runs
 * GraphicsState::EndFrame with recording pointing at that frame, so DrawCamera and Present add to
 * it only during that call. The screen has its own colour and depth buffers, while a render target
 * draws into its texture's pixels with a depth buffer kept here by target id.
 */
#include "platform/headless/HeadlessGraphics.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

// The renderer looks textures up through this object by id, so the callback holds its address. The
// closing Resize gives the screen buffers their first storage.
HeadlessGraphics::HeadlessGraphics(int width, int height, std::size_t framesKept, bool drawPixels)
    : width(width), height(height), framesKept(framesKept), drawPixels(drawPixels), renderer([this](TextureId id) {
          return FindTexture(id);
      }) {
    Resize(width, height);
}

// Sizes below 1 become 1, so the buffers are never empty. Colour takes four bytes a pixel and
// depth one float: 1280 by 720 gives 921600 depths and 3686400 colour bytes. Both are refilled
// even when the size is unchanged, which drops the old picture.
void HeadlessGraphics::Resize(int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    drawing.assign(pixels * 4, 0);
    depth.assign(pixels, 1);
}

// A target's texture holds only colour, so its depth is kept here, one float a pixel starting at
// 1; a 64 by 32 target gets 2048.
void HeadlessGraphics::TargetCreated(TargetId id, const Target& target) {
    targetDepths[id].assign(static_cast<std::size_t>(target.Width) * static_cast<std::size_t>(target.Height), 1);
}

void HeadlessGraphics::TargetDestroyed(TargetId id) { targetDepths.erase(id); }

void HeadlessGraphics::EndFrame() {
    // The oldest kept frame's storage is reused for the new one, so a steady frame allocates nothing.
    if (frames.size() < framesKept) {
        frames.emplace_back();
    } else {
        // With three frames kept, 5 6 7 becomes 6 7 5, and the slot of 5 at the back is
        // overwritten. A reference a caller kept into Frames() therefore shows another frame's
        // data afterwards. The list must not be empty here, so framesKept has to be at least 1.
        std::rotate(frames.begin(), frames.begin() + 1, frames.end());
    }
    RecordedFrame& frame = frames.back();
    frame.Index = frameIndex;
    frame.Presented = false;
    frame.DrawCalls = 0;
    // Cameras move to the spare list before the clear, so their strings and index lists keep their
    // storage for DrawCamera to take back.
    for (RecordedCamera& camera : frame.Cameras) spareCameras.push_back(std::move(camera));
    frame.Cameras.clear();
    frame.Submissions.resize(Queued().size());
    for (std::size_t i = 0; i < Queued().size(); ++i) {
        const Draw& d = Queued()[i];
        RecordedDraw& r = frame.Submissions[i];
        r.Mesh = d.Mesh;
        r.Material = d.MaterialRef;
        r.MaterialName = d.Settings->Name;
        r.Texture = d.Settings->MainTexture;
        r.Queue = d.Settings->Queue;
        r.Tint = d.Settings->Tint();
        r.Transform = d.Transform;
        r.Layer = d.Layer;
        r.CastShadows = d.CastShadows;
        r.ReceiveShadows = d.ReceiveShadows;
        r.Data = d.Data;
    }
    // DrawCamera subtracts this address from a draw's address to get its index, so the queue must
    // not move in memory until the cameras are drawn. An empty queue has no front to point at,
    // hence null.
    firstQueued = Queued().empty() ? nullptr : &Queued().front();
    recording = &frame;
    GraphicsState::EndFrame();
    recording = nullptr;
    // Read after the base call, since the count belongs to the frame that call has just finished.
    frame.DrawCalls = LastFrameDrawCalls();
}

// Returns the number of draw calls made, or the number that would be made without pixels. A camera
// drawn while no frame is being recorded is still drawn but leaves no record.
int HeadlessGraphics::DrawCamera(const CameraRecord& camera, int targetWidth, int targetHeight,
                                 const std::vector<const Draw*>& draws) {
    if (recording != nullptr) {
        // A camera record of an earlier frame is reused with its storage.
        if (spareCameras.empty()) {
            recording->Cameras.emplace_back();
        } else {
            recording->Cameras.push_back(std::move(spareCameras.back()));
            spareCameras.pop_back();
        }
        RecordedCamera& r = recording->Cameras.back();
        r.Id = camera.Id;
        r.Name = camera.Name;
        r.State = camera.State;
        r.Draws.clear();
        // The third queued draw gives index 2, which is also its place in Submissions because
        // EndFrame copied the queue in order.
        for (const Draw* d : draws) r.Draws.push_back(static_cast<std::size_t>(d - firstQueued));
    }
    // Without pixels, every submission with triangles counts as the draw call it would be.
    if (!drawPixels)
        return static_cast<int>(
            std::count_if(draws.begin(), draws.end(), [](const Draw* d) { return !d->Data->Indices.empty(); }));
    Surface surface;
    surface.Width = targetWidth;
    surface.Height = targetHeight;
    if (camera.State.Target == 0) {
        surface.Color = &drawing;
        surface.Depth = &depth;
    } else {
        const Target* target = FindTarget(camera.State.Target);
        surface.Color = &TextureAt(target->ColorTexture).Pixels;
        surface.Depth = &targetDepths[camera.State.Target];
    }
    int calls = renderer.DrawCamera(camera, surface, draws);
    // The renderer wrote straight into this texture's Pixels, so they are current again.
    if (camera.State.Target != 0) TextureAt(FindTarget(camera.State.Target)->ColorTexture).PixelsStale = false;
    return calls;
}

void HeadlessGraphics::Present() {
    // The picture is kept between frames, so a camera that does not clear draws over the last one.
    // Only frames that draw on the screen present, so it is always the one last shown.
    if (recording != nullptr) recording->Presented = true;
}

// Only a texture that belongs to a render target is refused without pixels; other textures stay
// readable.
std::vector<std::uint8_t> HeadlessGraphics::ReadTexture(TextureId texture) {
    if (!drawPixels && TextureAt(texture).Target != 0)
        throw std::logic_error("HeadlessGraphics: a render target is read, but the draws are not turned into pixels");
    return GraphicsState::ReadTexture(texture);
}

std::vector<std::uint8_t> HeadlessGraphics::ReadScreen(int& w, int& h) {
    if (!drawPixels)
        throw std::logic_error("HeadlessGraphics: the screen is read, but the draws are not turned into pixels");
    w = width;
    h = height;
    std::vector<std::uint8_t> out(drawing.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Rows are copied in reverse order: at height 720, output row 0 comes from stored row 719
        // and output row 719 from stored row 0.
        std::copy_n(drawing.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                    out.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return out;
}

}  // namespace Platform
