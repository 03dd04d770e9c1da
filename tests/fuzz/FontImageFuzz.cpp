// A font picture from any bytes, scanned for its framed glyph grid and laid out as the fixed 8 x 8
// font, then every character measured and drawn. Damaged input may only end in the engine's error
// kinds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/core/Errors.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFixedWidthFont.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace Jexora;

std::unique_ptr<Platform::HeadlessPlatform> platform;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::HeadlessOptions options;
    options.Width = 64;
    options.Height = 64;
    options.DrawPixels = false;
    platform = std::make_unique<Platform::HeadlessPlatform>(options);
    Platform::SetCurrent(platform.get());
    std::atexit([] {
        Platform::SetCurrent(nullptr);
        platform.reset();
    });
    return 0;
}

namespace {

/// A PNG is decoded as the game decodes its pictures. Any other input is a picture drawn from a
/// few colours, the first byte its width, so that the fuzzer reaches the glyph grid scan without
/// having to forge checksums: magenta frames, clear cells, ink and one other colour.
std::shared_ptr<JexImage> Picture(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G'};
    if (size >= 4 && std::equal(Signature, Signature + 4, data))
        return std::make_shared<JexImage>(std::span<const std::uint8_t>(data, size), "font picture");
    if (size < 2) return nullptr;
    const int width = 1 + data[0] % 96;
    const int height = static_cast<int>((size - 1) / static_cast<std::size_t>(width));
    if (height == 0) return nullptr;
    static const JexColor Colors[] = {JexColor(255, 0, 255, 255), JexColor(0, 0, 0, 0), JexColor(10, 20, 30, 255),
                                      JexColor(255, 0, 254, 255)};
    JexImage::ColorData pixels;
    for (int i = 0; i < width * height; ++i) pixels.push_back(Colors[data[1 + i] % 4]);
    return JexImage::FromColorData(pixels, width, height, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<JexImage> image;
    try {
        image = Picture(data, size);
    } catch (const FormatError&) {
        return 0;
    }
    if (!image) return 0;
    FuzzSupport::CountingContext context;
    // Both ways the game makes a font from a picture: scanned for its grid, or the fixed layout.
    try {
        JexFont scanned(image, false);
        FuzzSupport::Exercise(scanned, context);
    } catch (const FormatError&) {
    }
    JexFixedWidthFont fixed(image);
    FuzzSupport::Exercise(fixed, context);
    image->Destroy();
    return 0;
}
