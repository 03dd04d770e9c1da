/*
 * Draws meshes with OpenGL ES 2 calls into an offscreen screen buffer or into render targets, and
 * copies the screen buffer to the window in Present. The constructor queries the device and builds
 * both shader programs, the white texture and the screen buffer, so the GL context must be current
 * from then until the destructor ends. Maps keyed by texture, target and mesh ids hold the GL
 * names, and the notification methods keep them in step with the app's objects. DrawCamera uploads
 * a mesh when it is first drawn or its version has changed.
 */
#include "platform/desktop/DesktopGraphics.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/common/CameraMath.h"

namespace Platform {
namespace {

// The snap undoes the perspective divide, moves the corner in pixels and multiplies w back in;
// with a 200 pixel wide viewport, clip x 0 becomes pixel 100 before the threshold and ceil apply.
// Lighting runs from 0.4 facing away to 1.0 facing the fixed direction, and leaves alpha alone.
// The normal enters with w = 0, so the model's translation does not affect it.
const char* const vertexSource = R"(
attribute vec3 aPosition;
attribute vec4 aColor;
attribute vec2 aUV;
attribute vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec4 uTint;
uniform float uLit;
// Half the viewport in pixels, and 1 where corners go to pixel edges (SnapToPixelEdge).
uniform vec3 uPixelSnap;
varying vec4 vColor;
varying vec2 vUV;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    if (uPixelSnap.z > 0.5) {
        vec2 pixels = (gl_Position.xy / gl_Position.w + 1.0) * uPixelSnap.xy;
        pixels = ceil(pixels - PIXEL_SNAP_THRESHOLD);
        gl_Position.xy = (pixels / uPixelSnap.xy - 1.0) * gl_Position.w;
    }
    vec4 c = aColor * uTint;
    if (uLit > 0.5) {
        vec3 n = (uModel * vec4(aNormal, 0.0)).xyz;
        float len = length(n);
        float d = len > 0.0 ? max(0.0, dot(n / len, vec3(0.267261, 0.534522, -0.801784))) : 0.0;
        c.rgb *= min(1.0, 0.4 + 0.6 * d);
    }
    vColor = c;
    vUV = aUV;
}
)";

// Texel times vertex colour: with the white texture bound, the result is the tinted and lit vertex
// colour alone.
const char* const fragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vUV;
void main() { gl_FragColor = texture2D(uTexture, vUV) * vColor; }
)";

// One position stream is enough for the copy, since texture coordinates follow from it: -1 becomes
// 0 and 1 becomes 1.
const char* const blitVertexSource = R"(
attribute vec2 aPosition;
varying vec2 vUV;
void main() {
    vUV = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* const blitFragmentSource = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUV;
void main() { gl_FragColor = texture2D(uTexture, vUV); }
)";

// Fixed slots let the drawing code set up vertex arrays without asking each program for its
// locations. Both programs use the position slot.
enum Attribute : GLuint { PositionAttribute = 0, ColorAttribute = 1, UVAttribute = 2, NormalAttribute = 3 };

// Shaders and programs report success and their log through calls of the same form.
template <typename GetStatus, typename GetLog, typename Destroy>
void RequireStatus(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, Destroy destroy,
                   const char* failure) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    // The log must be read before destroy gives the object up. The buffer holds 1023 characters
    // and the terminator; a longer log is cut.
    getLog(object, sizeof log, nullptr, log);
    destroy(object);
    throw std::runtime_error(std::string(failure) + log);
}

// The caller owns the returned shader and has to delete it. On failure the shader is deleted here
// and the exception carries the compiler's log.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
                  "OpenGL ES shader does not compile: ");
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, bool meshAttributes) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at the next link, so they must be bound before
    // glLinkProgram.
    glBindAttribLocation(program, PositionAttribute, "aPosition");
    if (meshAttributes) {
        glBindAttribLocation(program, ColorAttribute, "aColor");
        glBindAttribLocation(program, UVAttribute, "aUV");
        glBindAttribLocation(program, NormalAttribute, "aNormal");
    }
    glLinkProgram(program);
    // An attached shader is only marked by glDeleteShader and goes away with the program, so this
    // does not disturb the linked result.
    glDeleteShader(vs);
    glDeleteShader(fs);
    RequireStatus(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                  "OpenGL ES program does not link: ");
    return program;
}

// Finds a whole name in the space-separated list. A plain substring search would accept
// GL_OES_texture_float when only GL_OES_texture_float_linear is listed, so both ends of each hit
// are checked and the search goes on after a partial one.
bool HasExtension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (list == nullptr) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// Turns a null answer into an empty string, because building std::string from a null pointer is
// undefined.
std::string GlString(GLenum name) {
    const char* s = reinterpret_cast<const char*>(glGetString(name));
    return s != nullptr ? s : "";
}

// A power of two shares no bits with the number below it: 64 & 63 is 0, while 96 & 95 is 64. The v
// > 0 test keeps out zero, which would otherwise pass.
bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

DesktopGraphics::DesktopGraphics(SDL_Window* window, std::function<void()> present)
    : window(window), present(std::move(present)) {
    vendor = GlString(GL_VENDOR);
    version = GlString(GL_VERSION);
    // OpenGL ES 3 has 32-bit indices and repeating textures of any size built in; an ES 2 device
    // has to list an extension for each.
    const bool es3 = version.find("OpenGL ES 3") != std::string::npos;
    uintIndices = es3 || HasExtension("GL_OES_element_index_uint");
    npotRepeat = es3 || HasExtension("GL_OES_texture_npot");
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Falls back to 2048 when the query leaves the value at zero.
    MaxTextureSide = maxSize > 0 ? maxSize : 2048;

    // The threshold becomes a macro ahead of the shader text, so the shader and the C++ code share
    // one constant.
    const std::string vertex =
        "#define PIXEL_SNAP_THRESHOLD " + std::to_string(PixelSnapThreshold) + "\n" + std::string(vertexSource);
    program = Link(vertex.c_str(), fragmentSource, true);
    uMvp = glGetUniformLocation(program, "uMvp");
    uModel = glGetUniformLocation(program, "uModel");
    uTint = glGetUniformLocation(program, "uTint");
    uLit = glGetUniformLocation(program, "uLit");
    uPixelSnap = glGetUniformLocation(program, "uPixelSnap");
    uTexture = glGetUniformLocation(program, "uTexture");
    blitProgram = Link(blitVertexSource, blitFragmentSource, false);
    uBlitTexture = glGetUniformLocation(blitProgram, "uTexture");

    // Stands in wherever a material has no texture or an id is unknown. It samples as 1, so
    // multiplying by it changes nothing and no second shader is needed.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this setting the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Two triangles that cover the whole of clip space, used by Present.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // No screen framebuffer exists yet, so this call creates one whatever size the window reports.
    UpdateDrawableSize();
}

// DestroyFramebuffer leaves colour textures alone, so those of render targets are freed through
// glTextures and the screen's through screenColor. The GL context must still be current here.
DesktopGraphics::~DesktopGraphics() {
    for (auto& [id, name] : glTextures) glDeleteTextures(1, &name);
    for (auto& [id, fb] : targets) DestroyFramebuffer(fb);
    for (auto& [id, mesh] : gpuMeshes) glDeleteBuffers(5, mesh.Buffers);
    DestroyFramebuffer(screen);
    glDeleteTextures(1, &screenColor);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &quadBuffer);
    glDeleteProgram(program);
    glDeleteProgram(blitProgram);
}

// Frees the framebuffer and its depth buffer, but not the colour texture, which is owned
// elsewhere. Resetting the record to zero names makes a repeated call do nothing.
void DesktopGraphics::DestroyFramebuffer(Framebuffer& fb) {
    if (fb.Frame != 0) glDeleteFramebuffers(1, &fb.Frame);
    if (fb.Depth != 0) glDeleteRenderbuffers(1, &fb.Depth);
    fb = {};
}

void DesktopGraphics::UpdateDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // A window can report a zero size; at least one pixel each way keeps the buffer's storage
    // valid.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // Nothing is rebuilt while the size stays the same, so the picture survives. A real change of
    // size replaces the buffer and loses its contents.
    if (w == width && h == height && screen.Frame != 0) return;
    width = w;
    height = h;
    CreateScreenBuffer();
}

void DesktopGraphics::CreateScreenBuffer() {
    DestroyFramebuffer(screen);
    // The texture name is kept across resizes and only its storage is replaced.
    if (screenColor == 0) glGenTextures(1, &screenColor);
    glBindTexture(GL_TEXTURE_2D, screenColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // ES 2 without the non-power-of-two extension can sample a texture of arbitrary window size
    // only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &screen.Frame);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.Frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor, 0);
    glGenRenderbuffers(1, &screen.Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, screen.Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screen.Depth);
    screen.ColorTexture = screenColor;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("no usable OpenGL ES framebuffer of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
    // glClear obeys the scissor box and the depth mask, so both are opened first. New storage has
    // undefined contents until this clear makes it opaque black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DesktopGraphics::TextureChanged(TextureId id, const Texture& texture) {
    // An id seen for the first time gets a zero entry here, which then receives a new GL name.
    // Later changes keep that name, so framebuffers that have it attached stay connected.
    GLuint& name = glTextures[id];
    const bool fresh = name == 0;
    if (fresh) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A render target's pixels live on the GPU; re-upload them only when the app supplied new ones.
    if (texture.Target == 0 || !texture.PixelsStale) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Desc.Width, texture.Desc.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels.data());
    }
    const GLint filter = texture.Desc.Filtering == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    // Plain ES 2 samples a repeating texture as black unless both sides are powers of two. On such
    // a device a 64 x 48 texture that asks for Repeat is clamped instead.
    const bool canRepeat = npotRepeat || (PowerOfTwo(texture.Desc.Width) && PowerOfTwo(texture.Desc.Height));
    const GLint wrap = texture.Desc.Wrapping == Wrap::Repeat && canRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void DesktopGraphics::TextureDestroyed(TextureId id) {
    auto it = glTextures.find(id);
    if (it == glTextures.end()) return;
    glDeleteTextures(1, &it->second);
    glTextures.erase(it);
}

// An unknown id yields the white texture, so the mesh is drawn in its own colours and not black.
unsigned DesktopGraphics::GlTexture(TextureId id) {
    auto it = glTextures.find(id);
    return it == glTextures.end() ? whiteTexture : it->second;
}

// The colour texture must already have gone through TextureChanged, since GlTexture would
// otherwise hand over the shared white texture as the attachment. The depth buffer takes its size
// from the target, which has to match that texture.
void DesktopGraphics::TargetCreated(TargetId id, const Target& target) {
    Framebuffer& fb = targets[id];
    fb.ColorTexture = GlTexture(target.ColorTexture);
    glGenFramebuffers(1, &fb.Frame);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.Frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fb.ColorTexture, 0);
    glGenRenderbuffers(1, &fb.Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, fb.Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, target.Width, target.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // GL objects are freed before the map entry, because fb refers into that entry. With the
        // entry gone, later lookups treat the failed target as absent.
        DestroyFramebuffer(fb);
        targets.erase(id);
        throw std::runtime_error("render target " + std::to_string(target.Width) + " x " +
                                 std::to_string(target.Height) + " is not supported by the device");
    }
}

// The colour texture outlives the target and is freed by TextureDestroyed.
void DesktopGraphics::TargetDestroyed(TargetId id) {
    auto it = targets.find(id);
    if (it == targets.end()) return;
    DestroyFramebuffer(it->second);
    targets.erase(it);
}

void DesktopGraphics::MeshDestroyed(MeshId id) {
    auto it = gpuMeshes.find(id);
    if (it == gpuMeshes.end()) return;
    glDeleteBuffers(5, it->second.Buffers);
    gpuMeshes.erase(it);
}

// Brings a mesh's buffers up to date and returns its record. Slots 0 to 4 hold positions, colours,
// UVs, normals and indices. The version decides whether to upload, so changed data under an
// unchanged version would not reach the GPU.
DesktopGraphics::GpuMesh& DesktopGraphics::Upload(const Draw& draw) {
    GpuMesh& gpu = gpuMeshes[draw.Mesh];
    const MeshSnapshot& m = *draw.Data;
    if (gpu.Buffers[0] != 0 && gpu.Version == m.Version) return gpu;
    if (gpu.Buffers[0] == 0) glGenBuffers(5, gpu.Buffers);
    gpu.Version = m.Version;
    gpu.HasColors = !m.Colors.empty();
    gpu.HasUVs = !m.UVs.empty();
    gpu.HasNormals = !m.Normals.empty();
    // Each stream that is present is read for this many elements, so it must be at least as long
    // as Positions.
    const std::size_t vertices = m.Positions.size();
    // 65536 vertices use indices 0 to 65535, exactly what 16 bits can hold; one more vertex needs
    // 32-bit indices.
    gpu.Indexed = vertices <= 65536 || uintIndices;
    auto upload = [&](unsigned buffer, const void* data, std::size_t bytes) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    };
    if (gpu.Indexed) {
        upload(gpu.Buffers[0], m.Positions.data(), vertices * sizeof(Float3));
        // An absent stream keeps whatever its buffer held before; its Has flag stops DrawCamera
        // from reading it.
        if (gpu.HasColors) upload(gpu.Buffers[1], m.Colors.data(), vertices * sizeof(Rgba8));
        if (gpu.HasUVs) upload(gpu.Buffers[2], m.UVs.data(), vertices * sizeof(Float2));
        if (gpu.HasNormals) upload(gpu.Buffers[3], m.Normals.data(), vertices * sizeof(Float3));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Buffers[4]);
        if (vertices <= 65536) {
            shortIndices.assign(m.Indices.begin(), m.Indices.end());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * 2), shortIndices.data(),
                         GL_DYNAMIC_DRAW);
            gpu.IndexType = GL_UNSIGNED_SHORT;
        } else {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.Indices.size() * 4), m.Indices.data(),
                         GL_DYNAMIC_DRAW);
            gpu.IndexType = GL_UNSIGNED_INT;
        }
    } else {
        // Without 32-bit indices, big meshes are drawn as plain triangle lists.
        auto expand = [&](auto& stream, unsigned buffer) {
            using T = typename std::decay_t<decltype(stream)>::value_type;
            // Writes one element per index, repeating shared vertices: indices 0 1 2 2 1 3 turn
            // four vertices into six.
            std::vector<T> out;
            out.reserve(m.Indices.size());
            for (std::uint32_t i : m.Indices) out.push_back(stream[i]);
            upload(buffer, out.data(), out.size() * sizeof(T));
        };
        expand(m.Positions, gpu.Buffers[0]);
        if (gpu.HasColors) expand(m.Colors, gpu.Buffers[1]);
        if (gpu.HasUVs) expand(m.UVs, gpu.Buffers[2]);
        if (gpu.HasNormals) expand(m.Normals, gpu.Buffers[3]);
    }
    // The index count suits both paths, as the expanded streams hold one vertex per index.
    gpu.Count = static_cast<int>(m.Indices.size());
    return gpu;
}

// Draws the list in the order given and returns the number of draw calls made. A missing target or
// an empty visible area returns 0 before anything is cleared.
int DesktopGraphics::DrawCamera(const CameraRecord& camera, int targetWidth, int targetHeight,
                                const std::vector<const Draw*>& draws) {
    const CameraState& s = camera.State;
    if (s.Target == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen.Frame);
    } else {
        auto it = targets.find(s.Target);
        if (it == targets.end()) return 0;
        glBindFramebuffer(GL_FRAMEBUFFER, it->second.Frame);
    }
    const float fw = static_cast<float>(targetWidth), fh = static_cast<float>(targetHeight);
    const float vx = s.Viewport.X * fw, vy = s.Viewport.Y * fh, vw = s.Viewport.Z * fw, vh = s.Viewport.W * fh;
    // Edges are rounded, not sizes, so neighbouring viewports meet without a gap or overlap. In a
    // target 101 pixels wide, two halves meet at 50.5, which rounds to 51: one covers 0 to 51, the
    // other 51 to 101.
    const int x0 = static_cast<int>(std::clamp(std::round(vx), 0.0f, fw));
    const int y0 = static_cast<int>(std::clamp(std::round(vy), 0.0f, fh));
    const int x1 = static_cast<int>(std::clamp(std::round(vx + vw), 0.0f, fw));
    const int y1 = static_cast<int>(std::clamp(std::round(vy + vh), 0.0f, fh));
    if (!(vw > 0) || !(vh > 0) || x1 <= x0 || y1 <= y0) return 0;
    // The viewport keeps its unrounded place; the scissor holds drawing and clearing inside it.
    const auto viewportW = static_cast<GLsizei>(std::round(vw)), viewportH = static_cast<GLsizei>(std::round(vh));
    // The viewport may reach outside the target. With X = -0.25 and full width on 200 pixels it
    // starts at -50 and stays 200 wide, while the scissor covers 0 to 150, so the picture is cut
    // off and not squeezed.
    glViewport(static_cast<GLint>(std::round(vx)), static_cast<GLint>(std::round(vy)), viewportW, viewportH);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    // Clearing ignores the viewport but obeys the scissor, which is why the scissor is set first.
    // Any other Clear value keeps both colour and depth from earlier cameras.
    if (s.Clear == CameraClear::Color) {
        glClearColor(s.ClearColor.R / 255.0f, s.ClearColor.G / 255.0f, s.ClearColor.B / 255.0f,
                     s.ClearColor.A / 255.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (s.Clear == CameraClear::Depth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The aspect ratio comes from the unrounded size, so rounding to pixels does not alter the
    // projection.
    const Matrix4 viewProjection = Multiply(ProjectionOf(s, vw / vh), ViewOf(s));

    glUseProgram(program);
    glUniform1i(uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces in the same plane the one drawn later is seen.
    glDepthFunc(GL_LEQUAL);
    int calls = 0;
    for (const Draw* d : draws) {
        if (d->Data->Indices.empty()) continue;
        GpuMesh& gpu = Upload(*d);
        const Material& material = *d->Settings;
        // Textured materials are opaque and write depth. All others blend and only test depth, so
        // they do not hide one another and their order in the list decides how they overlap.
        const bool lit = material.Kind == Shader::Textured;
        if (lit) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own source factor so that coverage adds up: alpha 0.5 over an opaque 1
            // gives 0.5 + 1 * 0.5 = 1. Using the source alpha there as well would give 0.75 and
            // leave a render target partly transparent.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const Matrix4 mvp = Multiply(viewProjection, d->Transform);
        // ES 2 accepts only GL_FALSE for the transpose argument, so the matrices must already be
        // stored by columns.
        glUniformMatrix4fv(uMvp, 1, GL_FALSE, mvp.data());
        glUniformMatrix4fv(uModel, 1, GL_FALSE, d->Transform.data());
        const Float4 tint = material.Tint();
        glUniform4f(uTint, tint.X, tint.Y, tint.Z, tint.W);
        glUniform1f(uLit, lit ? 1.0f : 0.0f);
        // Only unlit draws under an orthographic camera are snapped. The halves come from the
        // rounded viewport size, the one glViewport received, so the shader's pixels match the
        // real ones.
        glUniform3f(uPixelSnap, static_cast<float>(viewportW) * 0.5f, static_cast<float>(viewportH) * 0.5f,
                    s.Orthographic && !lit ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, material.MainTexture != 0 ? GlTexture(material.MainTexture) : whiteTexture);

        glBindBuffer(GL_ARRAY_BUFFER, gpu.Buffers[0]);
        glEnableVertexAttribArray(PositionAttribute);
        glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        // Feeds an attribute from its buffer, or gives every vertex the same constant. The array
        // must be switched off in the second case, as it may still be enabled from the previous
        // mesh.
        auto stream = [&](bool present, GLuint attribute, unsigned buffer, GLint size, GLenum type, GLboolean normalise,
                          float x, float y, float z, float w) {
            if (present) {
                glBindBuffer(GL_ARRAY_BUFFER, buffer);
                glEnableVertexAttribArray(attribute);
                glVertexAttribPointer(attribute, size, type, normalise, 0, nullptr);
            } else {
                glDisableVertexAttribArray(attribute);
                glVertexAttrib4f(attribute, x, y, z, w);
            }
        };
        // Colour bytes are normalised, so 255 arrives as 1; a mesh without colours gets opaque
        // white.
        stream(gpu.HasColors, ColorAttribute, gpu.Buffers[1], 4, GL_UNSIGNED_BYTE, GL_TRUE, 1, 1, 1, 1);
        stream(gpu.HasUVs, UVAttribute, gpu.Buffers[2], 2, GL_FLOAT, GL_FALSE, 0, 0, 0, 1);
        stream(gpu.HasNormals, NormalAttribute, gpu.Buffers[3], 3, GL_FLOAT, GL_FALSE, 0, 0, -1, 0);
        if (gpu.Indexed) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Buffers[4]);
            glDrawElements(GL_TRIANGLES, gpu.Count, gpu.IndexType, nullptr);
        } else {
            glDrawArrays(GL_TRIANGLES, 0, gpu.Count);
        }
        ++calls;
    }
    // Blended draws leave depth writes off, so they are turned on again, and the scissor is
    // released, for whatever draws or clears next.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

void DesktopGraphics::Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    int w = 0, h = 0;
    // The window's size is asked for afresh; if it differs from the screen buffer's, the picture
    // is stretched to fit until UpdateDrawableSize is called.
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(blitProgram);
    glUniform1i(uBlitTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, screenColor);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glEnableVertexAttribArray(PositionAttribute);
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // DrawCamera may have left these arrays enabled on mesh buffers; the copy needs only
    // positions.
    for (GLuint a : {ColorAttribute, UVAttribute, NormalAttribute}) glDisableVertexAttribArray(a);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // The callback runs last, once the copy has been issued; an empty one is skipped.
    if (present) present();
}

// Copies a target's pixels from the GPU into the texture's own memory. Rows stay in GL order,
// bottom first, the same order TextureChanged uploads, so nothing is flipped on a round trip.
void DesktopGraphics::ReadBackTarget(TextureId id, Texture& texture) {
    auto it = targets.find(texture.Target);
    if (it == targets.end()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.Frame);
    texture.Pixels.resize(static_cast<std::size_t>(texture.Desc.Width) * static_cast<std::size_t>(texture.Desc.Height) *
                          4);
    glReadPixels(0, 0, texture.Desc.Width, texture.Desc.Height, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels.data());
}

// Reads the offscreen buffer and not the window, so it works before Present and reports the
// buffer's size through w and h.
std::vector<std::uint8_t> DesktopGraphics::ReadScreen(int& w, int& h) {
    w = width;
    h = height;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.Frame);
    scratch.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
    std::vector<std::uint8_t> out(scratch.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first and the result starts at the top: with a height of 3,
        // output row 0 comes from row 2.
        std::memcpy(out.data() + row * static_cast<std::size_t>(y),
                    scratch.data() + row * static_cast<std::size_t>(height - 1 - y), row);
    }
    return out;
}

// Blocks until the GPU has completed all commands issued so far.
void DesktopGraphics::Finish() { glFinish(); }

}  // namespace Platform
