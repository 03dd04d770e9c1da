/*
 * Steps a particle system by hand and checks when particles join, age, draw and leave. Emit finds
 * a type by its registered name and leaves the new particle pending; the next Update makes it
 * active, and updates then age it until its lifetime is used up or its type's hook returns false.
 * Clear empties the active list but not the pending one, so the order of Emit, Update and Clear
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexParticle.h"
#include "engine/graphics/JexParticleSystem.h"
#include "engine/graphics/JexParticleType.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

/// A type whose hooks run whatever the test puts in them.
class ScriptedType : public JexParticleType {
public:
    std::function<void()> OnUpdate;
    std::function<bool(JexParticle&)> OnParticle;
    void Update(float) override {
        if (OnUpdate) OnUpdate();
    }
    // Without a script the hook returns true, which keeps the particle; false has the system drop
    // it.
    bool UpdateParticle(JexParticle& particle, float) override { return OnParticle ? OnParticle(particle) : true; }
};

class JexParticleSystemTest : public ContentFixture {
protected:
    // A 32 x 16 sheet in 8 x 8 cells has four columns and two rows, numbered across and then down.
    std::shared_ptr<JexParticleSystem> system =
        std::make_shared<JexParticleSystem>(std::make_shared<JexDummyImage>(32, 16, false), 8, 8, 4);
};

TEST_F(JexParticleSystemTest, LifetimesSpreadAroundTheBaseAndFade) {
    auto type = std::make_shared<JexParticleType>();
    type->Duration = 2;
    type->DurationRand = 1;
    system->AddParticleType("Spark", type);
    EXPECT_EQ(type->ParticleSystem, system.get());
    // The spread of 1 is centred on the base of 2, half to either side, which gives 1.5 to 2.5.
    for (int i = 0; i < 50; ++i) {
        const float duration = system->Emit("Spark", 0, 0, 0.5f).Duration;
        EXPECT_GE(duration, 1.5f);
        EXPECT_LE(duration, 2.5f);
    }

    // The fifty are still pending here, so this call cannot remove them. They have to join in an
    // update before the second Clear takes them away, or the count of 1 below would fail.
    system->Clear();
    system->Update(0);  // the fifty join, and survive one update of nothing
    system->Clear();
    JexParticle& particle = system->Emit("Spark", 0, 0, 0.5f);
    // Replaces the random lifetime so the ageing has exact numbers: after 1 of 2 seconds alpha is
    // 1 - 1/2 = 0.5.
    particle.Duration = 2;
    system->Update(0);
    ASSERT_EQ(system->ActiveParticles().size(), 1u);
    system->Update(1);
    EXPECT_FLOAT_EQ(particle.Alpha, 0.5f);
    system->Update(0.5f);
    EXPECT_EQ(system->ActiveParticles().size(), 1u);
    system->Update(0.5f);
    EXPECT_TRUE(system->ActiveParticles().empty()) << "dead in the update in which Elapsed reaches 2";
}

TEST_F(JexParticleSystemTest, FramesShowInEqualPartsOfTheLifetimeAndDrawTheirCell) {
    auto context = std::make_shared<RecordingContext>();
    game->SetUIGraphicsContext(context);
    auto type = std::make_shared<JexParticleType>();
    type->Duration = 3;
    type->Frames = {1, 5, 6};
    system->AddParticleType("Puff", type);
    JexParticle& particle = system->Emit("Puff", 10.5f, 20.25f, 0.3f, JexColor(255, 0, 0, 200));
    particle.Duration = 3;
    std::vector<int> frames;
    // The particle joins and ages in the same first update, so its age runs 0.5, 1.5, 2.5. These
    // are the middles of the three thirds of its lifetime, away from the points where the frame
    // changes.
    for (int i = 0; i < 3; ++i) {
        system->Update(i == 0 ? 0.5f : 1);
        frames.push_back(particle.CurrentFrame);
        system->Draw();
    }
    // CurrentFrame is a position in Frames, not a cell number: 0, 1 and 2 stand for cells 1, 5 and
    // 6.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(context->Calls.size(), 3u);
    EXPECT_EQ(context->Calls[0].Source, JexMath::Rectangle(8, 0, 8, 8));
    EXPECT_EQ(context->Calls[1].Source, JexMath::Rectangle(8, 8, 8, 8));  // cell 5: 40 mod 32, row 1
    EXPECT_EQ(context->Calls[2].Source, JexMath::Rectangle(16, 8, 8, 8));
    EXPECT_EQ(context->Calls[0].X, 10.5f) << "untruncated";
    EXPECT_EQ(context->Calls[0].Y, 20.25f);
    EXPECT_EQ(context->Calls[0].Color.A, 166);  // 200 x 5/6, truncated

    // A lifetime of 0 never indexes past the frames, and frames swapped mid-play are clamped.
    system->Clear();
    JexParticle& endless = system->Emit("Puff", 0, 0, 0);
    // A lifetime of 0 does not end the particle: after 5 seconds it is still there for the draw
    // below.
    endless.Duration = 0;
    system->Update(5);
    EXPECT_EQ(endless.CurrentFrame, 0);
    endless.CurrentFrame = 2;
    // Position 2 no longer exists in the new list, so Draw falls back to its one entry. Cell 4
    // starts at 4 * 8 = 32, which wraps to x 0 on the second row.
    type->Frames = {4};
    context->Calls.clear();
    system->Draw();
    ASSERT_EQ(context->Calls.size(), 1u);
    EXPECT_EQ(context->Calls[0].Source.X, 0);  // cell 4 of a 32-wide sheet
}

TEST_F(JexParticleSystemTest, EmissionWaitsForTheNextUpdateAndSurvivesClear) {
    auto type = std::make_shared<ScriptedType>();
    system->AddParticleType("Seed", type);
    int hooks = 0;
    // Emits once only, on the first run and in the middle of an update, so the active list must
    // stay empty until the update after it.
    type->OnUpdate = [&] {
        if (hooks++ == 0) system->Emit("Seed", 1, 1, 0);
    };
    system->Update(0.1f);
    EXPECT_TRUE(system->ActiveParticles().empty());
    system->Update(0.1f);
    EXPECT_EQ(system->ActiveParticles().size(), 1u);

    system->Emit("Seed", 2, 2, 0);
    system->Clear();
    EXPECT_TRUE(system->ActiveParticles().empty());
    system->Update(0.1f);
    EXPECT_EQ(system->ActiveParticles().size(), 1u) << "pending particles are spared";

    // A failed emit must leave nothing pending, so another update still finds one particle.
    EXPECT_THROW(system->Emit("Nobody", 0, 0, 0), LookupError);
    system->Update(0.1f);
    EXPECT_EQ(system->ActiveParticles().size(), 1u);
}

TEST_F(JexParticleSystemTest, AParticleHookThatClearsTheSystemReleasesEachParticleOnce) {
    auto type = std::make_shared<ScriptedType>();
    system->AddParticleType("Bomb", type);
    for (int i = 0; i < 3; ++i) system->Emit("Bomb", static_cast<float>(i), 0, 0);
    system->Update(0);
    // The hook empties the active list while the system is walking it, and then asks for the
    // removal of the same particle too. Each particle thus has two grounds for release but may go
    // back to the pool only once.
    type->OnParticle = [&](JexParticle&) {
        system->Clear();
        return false;
    };
    system->Update(0.1f);
    EXPECT_TRUE(system->ActiveParticles().empty());
    type->OnParticle = nullptr;
    // Six emits are more than the three released particles, so they use up what the pool got back.
    // Had one been returned twice, two of these pointers would be equal, and sorting puts equal
    // ones side by side for adjacent_find.
    std::vector<const JexParticle*> seen(6);
    for (const JexParticle*& particle : seen) particle = &system->Emit("Bomb", 0, 0, 0);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a particle was pooled twice";
}

TEST_F(JexParticleSystemTest, TypesUpdateInTheOrderTheyWereRegistered) {
    std::vector<std::string> order;
    // The names are out of alphabetical order, so a system that sorted its types by name would
    // fail.
    for (std::string name : {"b", "a", "c"}) {
        auto type = std::make_shared<ScriptedType>();
        type->OnUpdate = [&order, name] { order.push_back(name); };
        system->AddParticleType(name, type);
    }
    // Registering a name again keeps its place and does not make it update twice.
    system->AddParticleType("a", system->GetParticleType("a"));
    system->RemoveParticleType("c");
    EXPECT_THROW(system->GetParticleType("c"), LookupError);
    system->Update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace ContentTest
