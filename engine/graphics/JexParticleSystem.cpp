/*
 * Carries particles from emission to death. Emit takes one from the pool, lets its type set it up
 * and queues it; Update moves the queue into the active list, steps the types, then the particles,
 * and returns dead ones to the pool; Draw paints the active list in order. A new particle is
 * therefore first drawn after the next Update.
 */
#include "engine/graphics/JexParticleSystem.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexParticleType.h"

namespace Jexora {

JexParticleSystem::JexParticleSystem(std::shared_ptr<JexImage> image, int spriteWidthValue, int spriteHeightValue,
                                     int initialParticleCount)
    : particleImage(std::move(image)),
      spriteWidth(spriteWidthValue),
      spriteHeight(spriteHeightValue),
      spriteSubRectangle(0, 0, spriteWidthValue, spriteHeightValue),
      particlePool(initialParticleCount) {
    // The clamp matters because a negative count cast to size_t would ask for an enormous
    // reservation.
    activeParticles.reserve(static_cast<std::size_t>(std::max(initialParticleCount, 0)));
}

// Types are shared and can outlive the system, so their raw back pointer is cleared, but only
// where it still points here: a type added to another system since then belongs to that one.
JexParticleSystem::~JexParticleSystem() {
    for (auto& [name, type] : particleTypes)
        if (type && type->ParticleSystem == this) type->ParticleSystem = nullptr;
}

void JexParticleSystem::AddParticleType(const std::string& name, std::shared_ptr<JexParticleType> type) {
    if (!type) throw ArgumentError("particle type " + name + " is null");
    type->ParticleSystem = this;
    // A known name is replaced in its slot, so the order in which types are updated stays the
    // same.
    for (auto& entry : particleTypes) {
        if (entry.first == name) {
            entry.second = std::move(type);
            return;
        }
    }
    particleTypes.emplace_back(name, std::move(type));
}

std::shared_ptr<JexParticleType> JexParticleSystem::GetParticleType(const std::string& name) const {
    for (const auto& entry : particleTypes)
        if (entry.first == name) return entry.second;
    throw LookupError("no particle type named " + name);
}

// An unknown name removes nothing. Live particles hold their own reference to the type and carry
// on, but Update no longer steps the type itself.
void JexParticleSystem::RemoveParticleType(const std::string& name) {
    std::erase_if(particleTypes, [&](const auto& entry) { return entry.first == name; });
}

JexParticle& JexParticleSystem::Emit(const std::string& typeName, float x, float y, float depth) {
    return Emit(typeName, x, y, 0, 0, depth, JexColor::White);
}

JexParticle& JexParticleSystem::Emit(const std::string& typeName, float x, float y, float depth, JexColor color) {
    return Emit(typeName, x, y, 0, 0, depth, color);
}

JexParticle& JexParticleSystem::Emit(const std::string& typeName, float x, float y, float dx, float dy, float depth,
                                     JexColor color) {
    return Emit(GetParticleType(typeName), x, y, dx, dy, depth, color);
}

JexParticle& JexParticleSystem::Emit(const std::shared_ptr<JexParticleType>& type, float x, float y, float dx, float dy,
                                     float depth, JexColor color) {
    if (!type) throw ArgumentError("cannot emit a particle without a type");
    std::shared_ptr<JexParticle> particle = particlePool.ObtainObject();
    particle->Type = type;
    particle->X = x;
    particle->Y = y;
    particle->DX = dx;
    particle->DY = dy;
    particle->Depth = depth;
    particle->Color = color;
    // Runs after the fields are set, so the type's hook can read or override the position,
    // velocity and colour passed in.
    particle->Type->InitParticle(*particle);
    // Queued rather than made active, so a hook that emits during Update does not grow the active
    // list, and the new particle gets its first step in the next Update.
    particlesToAdd.push_back(particle);
    return *particle;
}

// Returns only active particles to the pool; those still queued by Emit join at the next Update.
void JexParticleSystem::Clear() {
    for (auto& particle : activeParticles) particlePool.ReleaseObject(std::move(particle));
    activeParticles.clear();
}

void JexParticleSystem::Update(float secondsElapsed) {
    activeParticles.insert(activeParticles.end(), particlesToAdd.begin(), particlesToAdd.end());
    particlesToAdd.clear();

    typesWalking.clear();
    // The copy keeps the loop valid, and each type alive, if a type's Update adds or removes
    // types.
    for (const auto& entry : particleTypes) typesWalking.push_back(entry.second);
    for (const auto& type : typesWalking) type->Update(secondsElapsed);
    typesWalking.clear();

    // A type's hook may Clear or emit: walk a copy, and remove only what is still active.
    walking.assign(activeParticles.begin(), activeParticles.end());
    particlesToRemove.clear();
    for (const auto& particle : walking)
        if (!particle->Update(secondsElapsed)) particlesToRemove.push_back(particle.get());
    walking.clear();
    if (particlesToRemove.empty()) return;

    // Sorted so that each active particle can be looked up by binary search. The pointers are only
    // compared from here on, never followed.
    std::sort(particlesToRemove.begin(), particlesToRemove.end());
    auto kept = activeParticles.begin();
    for (auto& particle : activeParticles) {
        if (std::binary_search(particlesToRemove.begin(), particlesToRemove.end(), particle.get())) {
            particlePool.ReleaseObject(std::move(particle));
        } else {
            // Survivors slide down over the gaps in their old order, which keeps the drawing
            // order: with B dead in A B C D, C moves to slot 1 and D to slot 2, and the erase
            // drops the tail. Nothing moves before the first gap.
            if (&*kept != &particle) *kept = std::move(particle);
            ++kept;
        }
    }
    activeParticles.erase(kept, activeParticles.end());
    particlesToRemove.clear();
}

JexColor JexParticleSystem::FadedColor(const JexParticle& particle) {
    JexColor color = particle.Color;
    // Fades a copy: alpha 200 at Alpha 0.5 draws as 100, while the particle's own colour is
    // untouched, so the fade does not compound from frame to frame.
    color.A = TruncateToByte(static_cast<double>(color.A) * particle.Alpha);
    return color;
}

void JexParticleSystem::Draw() {
    // Comes before the checks below, so an idle system can be drawn without an application object,
    // context or image.
    if (activeParticles.empty()) return;
    if (!JexGame::Instance) throw InvalidOperation("particles draw through the application object");
    std::shared_ptr<Jex2DGraphicsContext> context = JexGame::Instance->UIGraphicsContext();
    if (!context) throw InvalidOperation("particles need the UI graphics context");
    if (!particleImage) throw InvalidOperation("the particle system has no image");
    const int sheetWidth = particleImage->Width;
    if (sheetWidth == 0) throw ArgumentError("a particle sheet of width 0 has no cells");
    for (const auto& particle : activeParticles) {
        // Cell 0 is drawn for a particle without a type or whose type has no frames.
        std::int64_t cell = 0;
        const std::vector<int>* frames = particle->Type ? &particle->Type->Frames : nullptr;
        if (frames && !frames->empty()) {
            // The frames may have been swapped since the particle's frame was worked out.
            const auto last = static_cast<int>(frames->size()) - 1;
            const int index = std::clamp(particle->CurrentFrame, 0, last);
            cell = frames->at(static_cast<std::size_t>(index));
        }
        // Treats the cells as one long strip wrapped at the sheet width: on a 64-wide sheet with
        // 32x32 cells, cell 3 starts at 96, giving X = 32 and Y = 32. This relies on the sheet
        // width being a multiple of spriteWidth; otherwise a cell would straddle the right edge.
        // The 64-bit product cannot overflow for int factors.
        const std::int64_t a = cell * spriteWidth;
        spriteSubRectangle.X = static_cast<std::int32_t>(a % sheetWidth);
        spriteSubRectangle.Y = static_cast<std::int32_t>((a / sheetWidth) * spriteHeight);
        context->DrawImage(*particleImage, particle->X, particle->Y, particle->Depth, spriteSubRectangle,
                           FadedColor(*particle));
    }
}

}  // namespace Jexora
