#pragma once
// The desktop graphics: the shared CPU state drawn with OpenGL ES. Every camera on the screen
// draws into an offscreen colour and depth buffer that keeps its pixels between frames, which is
// then copied to the window, so a camera that clears nothing draws over the last frame.
#include <SDL.h>

#include <functional>
#include <unordered_map>

#include "platform/common/GraphicsState.h"

namespace Platform {

class DesktopGraphics : public GraphicsState {
public:
    /// Needs the window's context current; `present` shows the finished frame.
    DesktopGraphics(SDL_Window* window, std::function<void()> present);
    ~DesktopGraphics() override;

    std::vector<std::uint8_t> ReadScreen(int& width, int& height) override;
    int MaxTextureSize() const override { return MaxTextureSide; }
    std::string DeviceVendor() const override { return vendor; }
    std::string DeviceVersion() const override { return version; }

    /// Follows the window's drawable size; the picture starts black after a change.
    void UpdateDrawableSize();
    /// Waits until the GPU has finished everything issued.
    void Finish();

protected:
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void TextureChanged(TextureId id, const Texture& texture) override;
    void TextureDestroyed(TextureId id) override;
    void TargetCreated(TargetId id, const Target& target) override;
    void TargetDestroyed(TargetId id) override;
    void MeshDestroyed(MeshId id) override;
    int DrawCamera(const CameraRecord& camera, int targetWidth, int targetHeight,
                   const std::vector<const Draw*>& draws) override;
    void Present() override;
    void ReadBackTarget(TextureId id, Texture& texture) override;

private:
    struct GpuMesh {
        std::uint64_t Version = 0;
        unsigned Buffers[5] = {};  // positions, colours, uvs, normals, indices
        bool HasColors = false, HasUVs = false, HasNormals = false;
        bool Indexed = true;
        unsigned IndexType = 0;
        int Count = 0;
    };
    struct Framebuffer {
        unsigned Frame = 0, Depth = 0;
        unsigned ColorTexture = 0;  // GL name
    };

    void CreateScreenBuffer();
    void DestroyFramebuffer(Framebuffer& fb);
    GpuMesh& Upload(const Draw& draw);
    unsigned GlTexture(TextureId id);

    SDL_Window* window;
    std::function<void()> present;
    int width = 0, height = 0;
    std::string vendor, version;
    bool uintIndices = false;
    bool npotRepeat = false;
    unsigned program = 0, blitProgram = 0;
    int uMvp = -1, uModel = -1, uTint = -1, uLit = -1, uPixelSnap = -1, uTexture = -1, uBlitTexture = -1;
    unsigned whiteTexture = 0, quadBuffer = 0;
    Framebuffer screen;
    unsigned screenColor = 0;
    std::unordered_map<TextureId, unsigned> glTextures;
    std::unordered_map<TargetId, Framebuffer> targets;
    std::unordered_map<MeshId, GpuMesh> gpuMeshes;
    std::vector<std::uint8_t> scratch;
    std::vector<std::uint16_t> shortIndices;
};

}  // namespace Platform
