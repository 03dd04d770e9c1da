/*
 * Turns the pixels of a mask or the set bits of a bit array into resting particles on a grid
 * spaced by drawPixelSize, and draws them with optional shadows. The short EmitParticles overloads
 * clear first and keep every pixel. Emitted particles are pending until the next Update, so
 * neither they nor their shadows appear in a Draw before it.
 */
#include "engine/graphics/LogoParticleSystem.h"

#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/graphics/JexMask.h"

namespace Jexora {

namespace {

constexpr float LogoDepth = 0.5f;

// Draws one value for the pixel only when some pixels are to be skipped.
bool Skipped(float emitProbability) {
    // At a probability of 1 or more the generator is not touched, so full emission works without
    // one.
    if (!(emitProbability < 1)) return false;
    if (!JexGame::Random) throw InvalidOperation("the logo needs the game-wide random generator");
    return JexGame::Random->Next() > emitProbability;
}

}  // namespace

LogoParticleSystem::LogoParticleSystem(int drawPixelSizeValue) : PixelParticleSystem(drawPixelSizeValue, 1) {}

void LogoParticleSystem::SetDrawShadows(bool value) {
    drawShadows = value;
    // The shadow image is built on first use and kept when shadows are switched off, so switching
    // them on again reuses it.
    if (drawShadows && !shadowImage) {
        const JexColor shade(0, 0, 0, 63);
        shadowImage = std::make_shared<JexDrawable>(
            JexImageGen::CreateRectangleImage(drawPixelSize, drawPixelSize, shade, shade));
        shadowImage->SetDepth(0.6f);
    }
}

void LogoParticleSystem::EmitParticles(const std::string& typeName, const JexMask& mask, float xOffset, float yOffset) {
    EmitParticles(typeName, mask, xOffset, yOffset, true, 1);
}

void LogoParticleSystem::EmitParticles(const std::string& typeName, const JexMask& mask, float xOffset, float yOffset,
                                       bool clear, float emitProbability) {
    // Clearing precedes the name lookup, so an unknown type name throws with the active particles
    // already gone.
    if (clear) Clear();
    std::shared_ptr<JexParticleType> type = GetParticleType(typeName);
    const std::shared_ptr<JexImage>& image = mask.Image();
    if (!image) throw InvalidOperation("the logo mask has no image");
    const auto step = static_cast<float>(drawPixelSize);
    for (int row = 0; row < image->Height; ++row) {
        for (int column = 0; column < image->Width; ++column) {
            if (Skipped(emitProbability)) continue;
            const JexColor color = mask.GetPixel(column, row);
            // Alpha 50 is dropped and 51 emitted. With drawPixelSize 4 and xOffset 10, column 3
            // lands at x = 22.
            if (color.A > 50)
                Emit(type, xOffset + static_cast<float>(column) * step, yOffset + static_cast<float>(row) * step, 0, 0,
                     LogoDepth, color);
        }
    }
}

void LogoParticleSystem::EmitParticles(const std::string& typeName, JexColor color, const JexBitArray& bits,
                                       float xOffset, float yOffset, int width, int height) {
    EmitParticles(typeName, color, bits, xOffset, yOffset, width, height, 1, true);
}

void LogoParticleSystem::EmitParticles(const std::string& typeName, JexColor color, const JexBitArray& bits,
                                       float xOffset, float yOffset, int width, int height, float emitProbability,
                                       bool clear) {
    if (clear) Clear();
    std::shared_ptr<JexParticleType> type = GetParticleType(typeName);
    const auto step = static_cast<float>(drawPixelSize);
    std::size_t bit = 0;
    for (int i = 0; i < height; ++i) {
        // The bit index advances in the loop header, so a skipped pixel still uses up its bit and
        // later ones stay aligned. With width 8, row 2 and column 3 read bit 19.
        for (int j = 0; j < width; ++j, ++bit) {
            if (Skipped(emitProbability)) continue;
            if (bits.Get(bit))
                Emit(type, xOffset + static_cast<float>(j) * step, yOffset + static_cast<float>(i) * step, 0, 0,
                     LogoDepth, color);
        }
    }
}

void LogoParticleSystem::Draw() {
    if (drawShadows && shadowImage && !ActiveParticles().empty()) {
        // The shadow is in no scene of its own: it draws through the scene the particles draw in.
        std::shared_ptr<JexScene> scene = JexGame::Instance ? JexGame::Instance->Scene() : nullptr;
        // The scene is set only when it differs, which lets the shadow follow a scene change
        // without being set again on every draw.
        if (scene && shadowImage->Scene() != scene) shadowImage->SetScene(scene);
        const float offset = static_cast<float>(drawPixelSize) * 0.3f;
        // One image is moved from particle to particle, so its position and colour hold only until
        // the next pass. The alpha follows the particle's, making a shadow fade along with its
        // owner.
        for (const auto& particle : ActiveParticles()) {
            shadowImage->X = particle->X + offset;
            shadowImage->Y = particle->Y + offset;
            shadowImage->Color = JexColor(255, 255, 255, static_cast<int>(TruncateToByte(particle->Alpha * 255.0)));
            shadowImage->Draw();
        }
    }
    // Runs after the shadow pass and also when shadows are off or no particle is active.
    DrawPixels();
}

}  // namespace Jexora
