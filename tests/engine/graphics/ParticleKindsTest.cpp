// The engine's particle kinds: physics, jitter, drift, coalescing and imploding.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "engine/graphics/CoalesceParticle.h"
#include "engine/graphics/DriftParticle.h"
#include "engine/graphics/ImplodeParticle.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexParticle.h"
#include "engine/graphics/JexParticleSystem.h"
#include "engine/graphics/SimplePhysicsParticle.h"
#include "engine/graphics/StaticParticle.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

// The shared system holds up to what each test emits through Emit, so a test can put a kind in
// motion, step time by hand and read the particle back through the returned reference.
class ParticleKindsTest : public ContentFixture {
protected:
    // Registers the type as "Kind" and emits one particle of it. The zero-length update lets the
    // kind place its particle before any time passes, so tests can check the starting state. Tests
    // that call this twice rely on the later type serving the later emission.
    JexParticle& Emit(std::shared_ptr<JexParticleType> type, float x, float y, float dx = 0, float dy = 0) {
        system->AddParticleType("Kind", std::move(type));
        JexParticle& particle = system->Emit("Kind", x, y, dx, dy, 0.5f, JexColor::White);
        system->Update(0);
        return particle;
    }
    std::shared_ptr<JexParticleSystem> system =
        std::make_shared<JexParticleSystem>(std::make_shared<JexDummyImage>(8, 8, false), 8, 8, 2);
};

TEST_F(ParticleKindsTest, PhysicsBouncesOnTheFloorLine) {
    auto type = std::make_shared<SimplePhysicsParticle>();
    type->Gravity = 100;
    type->BaseY = 50;
    type->DX = 2;
    JexParticle& particle = Emit(type, 0, 49, 3, 40);
    EXPECT_FLOAT_EQ(particle.DX, 5) << "the type's velocity adds to the emission velocity";
    // Gravity takes DY from 40 to 40 + 100 * 0.1 = 50, and the step would carry Y past the line at
    // 50. Y is therefore held on the line, and 50 comes back reversed and halved as -25. X just
    // gains 5 * 0.1.
    system->Update(0.1f);
    EXPECT_FLOAT_EQ(particle.Y, 50);
    EXPECT_FLOAT_EQ(particle.DY, -25);
    EXPECT_FLOAT_EQ(particle.DX, 5);
    EXPECT_FLOAT_EQ(particle.X, 0.5f);
}

TEST_F(ParticleKindsTest, StaticParticleJittersAroundItsPoint) {
    auto type = std::make_shared<StaticParticle>();
    type->Displacement = 4;
    JexParticle& particle = Emit(type, 10, 20);
    EXPECT_EQ(particle.Duration, 10000);
    for (int i = 0; i < 40; ++i) {
        // A displacement of 4 allows the whole offsets -2 to 1, hence 8 to 11 around 10. Many
        // steps are taken because one could land in range by chance.
        system->Update(0.1f);
        EXPECT_GE(particle.X, 8);
        EXPECT_LE(particle.X, 11);
        EXPECT_GE(particle.Y, 18);
        EXPECT_LE(particle.Y, 21);
        EXPECT_EQ(particle.X, std::floor(particle.X));
    }
    // With no displacement set, the particle must stay exactly on its point.
    auto still = std::make_shared<StaticParticle>();
    JexParticle& fixed = Emit(still, 3, 4);
    system->Update(1);
    EXPECT_EQ(fixed.X, 3);
    EXPECT_EQ(fixed.Y, 4);
}

TEST_F(ParticleKindsTest, DriftRestsOnceItReachesTheFloor) {
    auto type = std::make_shared<DriftParticle>();
    type->Duration = 100;
    type->DriftDY = 10;
    type->BaseY = 5;
    JexParticle& particle = Emit(type, 0, 0, 0, 10);
    // At a speed of 10 the floor is reached in about half a second, so these 2.5 seconds run well
    // past it.
    for (int i = 0; i < 10; ++i) system->Update(0.25f);
    EXPECT_EQ(particle.Y, 5);
    EXPECT_EQ(particle.DX, 0);
    EXPECT_EQ(particle.DY, 0);
    system->Update(1);
    EXPECT_EQ(particle.Y, 5);
}

TEST_F(ParticleKindsTest, CoalesceGathersOntoItsPointAndMayEnd) {
    auto type = std::make_shared<CoalesceParticle>();
    type->CoalesceTime = 1;
    type->StartDisplacement = 6;
    type->EndAfterCoalesce = true;
    JexParticle& particle = Emit(type, 10, 20);
    EXPECT_LE(std::hypot(particle.X - 10, particle.Y - 20), 6.01f);
    // A particle moves by the time it had lived before the step.
    system->Update(1);
    // The particle is one second old on entering this step, which equals CoalesceTime, so it lands
    // exactly on its point.
    system->Update(0.5f);
    EXPECT_FLOAT_EQ(particle.X, 10);
    EXPECT_FLOAT_EQ(particle.Y, 20);
    // Its age is now 1.5, past CoalesceTime, so EndAfterCoalesce removes it.
    system->Update(0.1f);
    EXPECT_TRUE(system->ActiveParticles().empty());

    auto instant = std::make_shared<CoalesceParticle>();
    // With no time to gather, the displacement of 6 must not show even at age zero.
    instant->CoalesceTime = 0;
    instant->StartDisplacement = 6;
    JexParticle& gathered = Emit(instant, 1, 2);
    EXPECT_FLOAT_EQ(gathered.X, 1);
    EXPECT_FLOAT_EQ(gathered.Y, 2);
}

TEST_F(ParticleKindsTest, ImplodeMovesFromTheScaledPointOntoTheBase) {
    auto type = std::make_shared<ImplodeParticle>();
    type->ImplodeSeconds = 2;
    type->StartScale = 3;
    type->CenterX = 100;
    type->CenterY = 50;
    JexParticle& particle = Emit(type, 110, 40);
    // The start is the offset from the centre times StartScale: 100 + 10 * 3 = 130 and 50 - 10 * 3
    // = 20.
    EXPECT_FLOAT_EQ(particle.X, 130);
    EXPECT_FLOAT_EQ(particle.Y, 20);
    system->Update(1);
    // Movement uses the age before the step, 1 of 2 seconds, so the particle is only halfway
    // despite the step of 5.
    system->Update(5);
    EXPECT_FLOAT_EQ(particle.X, 120);
    EXPECT_FLOAT_EQ(particle.Y, 30);
    // The age of 6 exceeds ImplodeSeconds, and the particle stops at its base instead of
    // overshooting.
    system->Update(1);
    EXPECT_FLOAT_EQ(particle.X, 110);
    EXPECT_FLOAT_EQ(particle.Y, 40);
}

}  // namespace
}  // namespace ContentTest
