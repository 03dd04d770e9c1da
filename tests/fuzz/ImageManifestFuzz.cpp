// The image manifest over any bytes: read as a record and loaded against a small content folder of
// real pictures (a sheet that is also a font picture, its mask, a plain image, a tall one); then
// every animation it names plays through and every font it made measures and draws every
// character. Damaged input may only end in the engine's error kinds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexGame2D.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineHost.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/launch/Folders.h"

namespace {

using namespace Jexora;

class ManifestGame : public JexGame2D {
public:
    ManifestGame() : JexGame2D(320, 200) {}
};

std::filesystem::path root;
std::unique_ptr<Platform::HeadlessPlatform> platform;
std::unique_ptr<EngineHost> host;

void WritePictures(const std::filesystem::path& textures) {
    std::filesystem::create_directories(textures);
    FuzzSupport::WriteFile(textures / "Sheet.png", FuzzSupport::FramedFontPng());
    FuzzSupport::WriteFile(textures / "Plain.png", FuzzSupport::SolidPng(8, 8));
    FuzzSupport::WriteFile(textures / "Tall.png", FuzzSupport::SolidPng(3, 900));
    // One bit per pixel of Sheet.png.
    FuzzSupport::WriteFile(textures / "SheetMask.bytes", std::vector<std::uint8_t>(65 * 37 / 8 + 1, 0x5A));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = TestLaunch::ScratchFolder("fuzz-manifest");
    WritePictures(root / "Textures");
    Platform::HeadlessOptions options;
    options.ContentRoot = root;
    options.Width = 320;
    options.Height = 200;
    options.DrawPixels = false;
    platform = std::make_unique<Platform::HeadlessPlatform>(options);
    Platform::SetCurrent(platform.get());
    host = std::make_unique<EngineHost>();
    // Ended before the engine's statics that were made after these.
    std::atexit([] {
        host.reset();
        Platform::SetCurrent(nullptr);
        platform.reset();
        std::filesystem::remove_all(root);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ImageManifest manifest;
    try {
        ReadXmlRecord(std::span<const std::uint8_t>(data, size), "ImageManifest.xml", manifest);
    } catch (const FormatError&) {
        return 0;
    }

    auto game = std::make_shared<ManifestGame>();
    game->SetGameHost(host.get());
    try {
        game->LoadImageManifest(manifest);
    } catch (const FormatError&) {
    } catch (const LookupError&) {
    } catch (const ArgumentError&) {
    }
    // Every sprite's animations play through, and its attachment points are placed in each frame.
    for (const ImageManifestSpriteSheet& sheet : manifest.SpriteSheets) {
        for (const ImageManifestSprite& sprite : sheet.Sprites) {
            if (sprite.Animations.empty() && sprite.CoordinateSets.empty()) continue;
            try {
                JexAnimation animation(sprite.ImageName);
                for (const auto& sequence : sprite.Animations) {
                    if (!sequence) continue;
                    animation.PlaySequence(sequence->Name);
                    for (int step = 0; step < 8; ++step) {
                        animation.Update(0.07f);
                        for (const auto& set : sprite.CoordinateSets)
                            for (const auto& points : set ? set->Coordinates : decltype(set->Coordinates){})
                                if (points) animation.GetFramePoints(points->Coordinates);
                    }
                }
            } catch (const LookupError&) {
            } catch (const ArgumentError&) {
            } catch (const InvalidOperation&) {
            }
        }
    }

    FuzzSupport::CountingContext context;
    for (const ImageManifestSpriteSheet& sheet : manifest.SpriteSheets) {
        for (const ImageManifestFont& record : sheet.Fonts) {
            std::shared_ptr<JexFont> font;
            try {
                font = game->GetFont(record.Name + "-" + std::to_string(record.Scale));
            } catch (const LookupError&) {
                continue;
            }
            FuzzSupport::Exercise(*font, context);
        }
    }
    // Each picture loaded made a texture; give them back, or a long run grows without end.
    for (const ImageManifestEntry& entry : manifest.Entries)
        if (std::shared_ptr<JexImage> image = game->GetImage(entry.ImageName)) image->Destroy();
    for (const ImageManifestSpriteSheet& sheet : manifest.SpriteSheets)
        if (std::shared_ptr<JexImage> image = game->GetImage(sheet.SpriteSheetName)) image->Destroy();
    return 0;
}
