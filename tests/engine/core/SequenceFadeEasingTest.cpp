/*
 * Tests three pieces driven by time: scripted sequences of steps, the screen fade and the easing
 * curves. A sequence runs one step at a time, and a step can have a start action, a length, a
 * check that ends it and an action for each update. Time is fed in by hand in fixed slices, which
 * pins down the update on which a step ends. The fade reports 1 when clear and 0 when covered.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Errors.h"
#include "engine/core/JexScene.h"
#include "engine/core/ScreenFade.h"
#include "engine/core/ScriptedSequence.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using Sequences = GameFixture;

TEST_F(Sequences, StepLengthIsAStrictMinimumAndChecksEndStepsEarlyOrAlone) {
    auto sequence = std::make_shared<ScriptedSequence>();
    std::vector<int> started;
    bool ready = false;
    // The steps cover a length alone, a check alone with length 0, and both together. In the last
    // one the check never passes, so its length has to end it.
    sequence->Steps = std::vector<SequenceStep>{
        SequenceStep([&] { started.push_back(0); }, 2.0f),
        SequenceStep([&] { started.push_back(1); }, 0.0f, [&](ScriptedSequence&) { return ready; }),
        SequenceStep([&] { started.push_back(2); }, 1.5f, [](ScriptedSequence&) { return false; }),
    };
    sequence->Start();
    for (int i = 0; i < 4; ++i) sequence->Update(0.5f);  // exactly 2.0 s: not enough
    EXPECT_EQ(started, (std::vector<int>{0}));
    // 2.5 s is more than 2.0 s, so step 0 ends and step 1 starts within the same update.
    sequence->Update(0.5f);
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    for (int i = 0; i < 100; ++i) sequence->Update(0.5f);  // waits for its check only
    EXPECT_EQ(started.size(), 2u);
    ready = true;
    sequence->Update(0.5f);
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) sequence->Update(0.5f);  // 1.5 s: not yet
    EXPECT_FALSE(sequence->Finished());
    // 2.0 s exceeds 1.5 s, and the end of the last step finishes the sequence.
    sequence->Update(0.5f);
    EXPECT_TRUE(sequence->Finished());
}

TEST_F(Sequences, UpdateActionsSeeEveryFrameAndRemovalComesOneUpdateAfterTheEnd) {
    auto scene = std::make_shared<JexScene>();
    auto sequence = std::make_shared<ScriptedSequence>();
    float total = 0;
    int starts = 0;
    // A single slice of 0.25 s outlasts the step's 0.1 s, yet the update action receives the whole
    // slice, so total becomes 0.25 and not 0.1.
    sequence->Steps = std::vector<SequenceStep>{
        SequenceStep([&] { ++starts; }, 0.1f, nullptr, [&](float dt) { total += dt; }),
    };
    sequence->StartWhenAddedToScene = true;
    sequence->RemoveFromSceneOnFinish = true;
    scene->AddObject(sequence);
    EXPECT_EQ(starts, 1);  // started at the add
    scene->Update(0.25f);
    EXPECT_TRUE(sequence->Finished());
    EXPECT_FLOAT_EQ(total, 0.25f);
    // The update that finishes the sequence does not ask for its removal. The next one does, and
    // the scene's pending list delays the effect by one more.
    EXPECT_EQ(scene->Objects.size(), 1u);
    scene->Update(0.25f);  // asks for removal
    scene->Update(0.25f);  // applied
    EXPECT_TRUE(scene->Objects.empty());
}

TEST_F(Sequences, AnActionMayReplaceTheStepsWhileItRuns) {
    auto sequence = std::make_shared<ScriptedSequence>();
    int second = 0;
    sequence->Steps = std::vector<SequenceStep>{
        SequenceStep(nullptr, 0, nullptr,
                     [&](float) {
                         // This assignment replaces the list that holds the running action, so the
                         // sequence must not depend on that list while the action runs.
                         sequence->Steps =
                             std::vector<SequenceStep>{SequenceStep(nullptr, 0), SequenceStep([&] { ++second; }, 0)};
                     }),
    };
    sequence->Update(0.1f);
    // The replaced step has length 0 and ends in this update. The sequence then goes on at index 1
    // of the new list, which raises second to 1, and that step is still running.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(sequence->Finished());
}

TEST_F(Sequences, MissingOrEmptyStepsAreErrors) {
    ScriptedSequence sequence;
    EXPECT_THROW(sequence.Update(0.1f), InvalidOperation);
    sequence.Steps = std::vector<SequenceStep>{};
    // An empty list counts as finished, yet starting it is an error, as is updating with no list
    // assigned.
    EXPECT_TRUE(sequence.Finished());
    EXPECT_THROW(sequence.Start(), InvalidOperation);
}

TEST_F(Sequences, FadeOutCoversOverTimeAndStaysCovered) {
    ScreenFade fade;
    fade.FadeOut(2);
    // FadeOut only sets the fade up; nothing is covered or visible until time passes.
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 1.0f);
    EXPECT_FALSE(fade.Visible);
    fade.Update(1);
    // One of two seconds has gone: 1 - 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 0.5f);
    EXPECT_TRUE(fade.Visible);
    // Reaches from -1 to 1281 across and from -1 to 721 down, one pixel beyond a 1280 x 720 screen
    // on each side.
    EXPECT_EQ(fade.DestRectangle, JexMath::Rectangle(-1, -1, 1282, 722));
    EXPECT_EQ(fade.Color, JexColor::Lerp(JexColor::Transparent, JexColor::Black, 0.5f));
    // 2.5 s in total overshoots the 2 s, and the value stops at 0 instead of going negative.
    fade.Update(1.5f);
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 0.0f);
    fade.Update(10);
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 0.0f);
    EXPECT_TRUE(fade.Visible);
    EXPECT_FLOAT_EQ(fade.Depth, 0.001f);
    EXPECT_TRUE(fade.DrawAbsolute);
}

TEST_F(Sequences, FadeInOfZeroIsClearAtOnceAndARampGoesUpAndDown) {
    ScreenFade fade(JexColor::White, 0.2f);
    // A length of zero takes effect in the call itself, with no Update.
    fade.FadeIn(0);
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 1.0f);
    EXPECT_FALSE(fade.Visible);

    fade.Fade(2, EasingType::None, EasingFunction::Linear, false, true, JexColor::Red);
    // The colour passed to Fade replaces the white given at construction.
    EXPECT_EQ(fade.FadeColor, JexColor::Red);
    fade.Update(1);
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 0.0f);  // fully covered at half time
    fade.Update(1);
    EXPECT_FLOAT_EQ(fade.CurrentValue(), 1.0f);
}

TEST(Easing, CurvesMatchTheirDefinitions) {
    struct Case {
        float step;
        EasingFunction function;
        EasingType type;
        float expected;
    };
    // Worked by hand for the quadratic at 0.25: easing out gives 1 - 0.75 x 0.75 = 0.4375, and
    // easing in and out gives half the square of the doubled step, 0.5 x 0.25 = 0.125. The quintic
    // at 0.75 mirrors its first half, 1 - 0.5 x 0.5^5. The step function jumps at exactly 0.5.
    for (Case c : {Case{0.25f, EasingFunction::Quadratic, EasingType::EaseInOut, 0.125f},
                   Case{0.25f, EasingFunction::Quadratic, EasingType::EaseOut, 0.4375f},
                   Case{0.25f, EasingFunction::Quadratic, EasingType::None, 0.25f},
                   Case{0.3f, EasingFunction::Sine, EasingType::EaseIn, 0.1090f},
                   Case{0.3f, EasingFunction::Sine, EasingType::EaseOut, 0.4540f},
                   Case{0.5f, EasingFunction::Sine, EasingType::EaseInOut, 0.5f},
                   Case{0.5f, EasingFunction::Cubic, EasingType::EaseIn, 0.125f},
                   Case{0.5f, EasingFunction::Cubic, EasingType::EaseOut, 0.875f},
                   Case{0.75f, EasingFunction::Quintic, EasingType::EaseInOut, 1.0f - 0.5f * 0.03125f},
                   Case{0.49f, EasingFunction::Step, EasingType::EaseIn, 0.0f},
                   Case{0.5f, EasingFunction::Step, EasingType::EaseOut, 1.0f}}) {
        EXPECT_NEAR(Easing::Ease(c.step, c.function, c.type), c.expected, 1e-4f)
            << static_cast<int>(c.function) << "/" << static_cast<int>(c.type) << " at " << c.step;
    }
    // The second argument blends from linear toward easing in when positive and easing out when
    // negative. Here it is halfway between 0.5 and 0.125, which is 0.3125; -1 gives the full ease
    // out, 1 - 0.125.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0.5f, EasingFunction::Cubic), 0.3125f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, -1.0f, EasingFunction::Cubic), 0.875f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0.0f, EasingFunction::Cubic), 0.5f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.25f, EasingFunction::Linear, EasingFunction::Quadratic), 0.25f);
    // The second half uses the second function: 0.75 lies halfway through it, the quadratic ease
    // out there is 0.75, and 0.5 + 0.75 / 2 = 0.875.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, EasingFunction::Linear, EasingFunction::Quadratic), 0.875f);
    EXPECT_FLOAT_EQ(Easing::RampUpDown(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::RampUpDown(0.75f), 0.5f);
    EXPECT_THROW(Easing::EaseIn(0.5f, static_cast<EasingFunction>(9)), NotSupported);
}

}  // namespace
}  // namespace CoreTest
