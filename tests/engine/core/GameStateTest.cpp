/*
 * Checks how the game moves between its states: plain switches, pushes and pops on a stack, timed
 * transitions, and updates while paused. Add registers a RecordingState under a name and hands it
 * the fixture's log, so calls made on several states land in one list in the order they happened.
 * A test brings the game to its starting state, clears the log, makes the switch it is about and
 * compares the entries. Counters and flags are read through the pointers Add returned.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using Log = std::vector<std::string>;

class GameStates : public GameFixture {
protected:
    // The game and the test share the state, so a test can still set its TransitionSeconds or
    // UpdateWhenPaused after registering it.
    std::shared_ptr<RecordingState> Add(const std::string& name) {
        auto state = std::make_shared<RecordingState>(name, log);
        game->AddGameState(name, state);
        return state;
    }
    Log log;
};

TEST_F(GameStates, PushWithoutStoppingSuspendsAndPopResumesWithoutStart) {
    auto inGame = Add("InGame");
    auto pause = Add("PauseMenu");
    game->SetGameState("InGame");
    log.clear();

    // With false the outgoing state gets no Begin or Stop and is only marked Suspended. The pop
    // therefore just clears the mark and logs no InGame.Start.
    game->PushGameState("PauseMenu", false);
    EXPECT_EQ(log, (Log{"PauseMenu.Start"}));
    EXPECT_TRUE(inGame->Suspended);
    EXPECT_EQ(game->CurrentGameStateName(), "PauseMenu");

    log.clear();
    game->PopGameState();
    EXPECT_EQ(log, (Log{"PauseMenu.Begin", "PauseMenu.Stop"}));
    EXPECT_EQ(game->CurrentGameState(), inGame);
    EXPECT_FALSE(inGame->Suspended);

    log.clear();
    game->PopGameState();  // empty stack: nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(GameStates, PushWithStoppingStopsAndPopStartsAgain) {
    Add("InGame");
    Add("Map");
    game->SetGameState("InGame");
    log.clear();
    // Without a second argument the push stops the outgoing state, so the pop has to start it
    // again.
    game->PushGameState("Map");
    game->PopGameState();
    EXPECT_EQ(log, (Log{"InGame.Begin", "InGame.Stop", "Map.Start", "Map.Begin", "Map.Stop", "InGame.Start"}));
}

TEST_F(GameStates, ResumeActionRunsBeforeTheSwitchAndALaterPushClearsIt) {
    auto inGame = Add("InGame");
    Add("Popup");
    game->SetGameState("InGame");
    log.clear();
    // The action is kept on the suspended InGame, not on Popup, and the pop runs it before Popup
    // gets its Begin and Stop.
    game->PushGameState("Popup", false, [this] { log.push_back("resume"); });
    game->PopGameState();
    EXPECT_EQ(log, (Log{"Popup.Start", "resume", "Popup.Begin", "Popup.Stop"}));

    // A push without an action must leave none behind, or the next pop would run the old one.
    game->PushGameState("Popup", false);
    EXPECT_FALSE(static_cast<bool>(inGame->ResumeAction));
}

TEST_F(GameStates, SwitchingToTheCurrentStateRestartsIt) {
    Add("InGame");
    game->SetGameState("InGame");
    log.clear();
    // Being current already does not make the switch a no-op: the same object goes through Begin,
    // Stop and Start.
    game->SetGameState("InGame");
    EXPECT_EQ(log, (Log{"InGame.Begin", "InGame.Stop", "InGame.Start"}));
}

TEST_F(GameStates, EverySwitchDiscardsThePressesOfItsFrame) {
    Add("A");
    Add("B");
    game->SetGameState("A");
    game->UpdateInternal(0.01f);  // a new frame: the earlier switch's discard is over
    JexGame::InputManager->AddPressed("Confirm");
    // Shows that the press is visible before the switch; without this the check after the switch
    // could hold for the wrong reason.
    ASSERT_TRUE(JexGame::InputManager->WasPressed("Confirm"));
    game->SetGameState("B");
    EXPECT_FALSE(JexGame::InputManager->WasPressed("Confirm"));
}

TEST_F(GameStates, NameReportsTheNewStateDuringTheOldStatesStop) {
    class NameReader : public JexGameState {
    public:
        explicit NameReader(JexGame& game) : game(game) {}
        // The name has to be read inside Stop, because after the switch it is "New" whichever
        // order the game uses.
        void Stop() override { seen = game.CurrentGameStateName(); }
        JexGame& game;
        std::string seen;
    };
    auto reader = std::make_shared<NameReader>(*game);
    game->AddGameState("Old", reader);
    Add("New");
    game->SetGameState("Old");
    game->SetGameState("New");
    EXPECT_EQ(reader->seen, "New");
}

TEST_F(GameStates, OutgoingStateGetsTransitionUpdatesUntilItsOwnTimeRunsOut) {
    auto oldState = Add("Old");
    auto newState = Add("New");
    oldState->TransitionSeconds = 2;
    newState->TransitionSeconds = 2;
    game->SetGameState("Old");
    log.clear();
    game->SetGameState("New");
    // New has a transition time, so Old gets only its Begin here and its Stop waits.
    EXPECT_EQ(log, (Log{"Old.Begin", "New.Start"}));
    EXPECT_EQ(game->TransitionState(), oldState);

    int frames = 0;
    // The frame limit ends the loop even if the transition never does.
    while (game->TransitionState() && frames < 1000) {
        game->UpdateInternal(0.1f);
        ++frames;
    }
    ASSERT_FALSE(oldState->transitionValues.empty());
    // The first value is 3.8: both times added, 2 + 2, less two steps of 0.1. Read backwards the
    // values ascend, so they never rise during the transition.
    EXPECT_NEAR(oldState->transitionValues.front(), 4.0f - 2 * 0.1f, 1e-5f);
    EXPECT_TRUE(std::is_sorted(oldState->transitionValues.rbegin(), oldState->transitionValues.rend()));
    // Two seconds in steps of 0.1 take 20 frames; one more is allowed because 0.1 has no exact
    // float.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(log.back(), "Old.Stop");
    EXPECT_EQ(oldState->updates, 0);  // the outgoing state gets no Update
    EXPECT_EQ(newState->updates, frames);
}

TEST_F(GameStates, OutgoingStateWithoutOwnTimeStopsInTheNextUpdate) {
    auto oldState = Add("Old");
    auto newState = Add("New");
    // New's two seconds make Old linger after the switch, but Old was given no time of its own, so
    // the first update already stops it.
    newState->TransitionSeconds = 2;
    game->SetGameState("Old");
    game->SetGameState("New");
    log.clear();
    game->UpdateInternal(1.0f / 60);
    EXPECT_EQ(log, (Log{"Old.Stop"}));
    EXPECT_EQ(game->TransitionState(), nullptr);
}

TEST_F(GameStates, SwitchingBackToTheLingeringStateIsNotStoppedLater) {
    auto a = Add("A");
    auto b = Add("B");
    b->TransitionSeconds = 1;
    game->SetGameState("A");
    game->SetGameState("B");  // A lingers
    ASSERT_EQ(game->TransitionState(), a);
    log.clear();
    // A was given no transition time, so B stops at once although B has one: the incoming state
    // decides about lingering. The lingering A is stopped before it is started again.
    game->SetGameState("A");
    EXPECT_EQ(log, (Log{"B.Begin", "B.Stop", "A.Stop", "A.Start"}));
    EXPECT_EQ(game->TransitionState(), nullptr);
    log.clear();
    // Three seconds of updates, well past B's one second, would bring out another A.Stop if A were
    // still held as outgoing.
    for (int i = 0; i < 30; ++i) game->UpdateInternal(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game->CurrentGameState(), a);
}

TEST_F(GameStates, ANewLingeringStateStopsTheOneBefore) {
    auto a = Add("A");
    auto b = Add("B");
    b->TransitionSeconds = 1;
    a->TransitionSeconds = 1;
    game->SetGameState("A");
    game->SetGameState("B");  // A lingers
    ASSERT_EQ(game->TransitionState(), a);
    log.clear();
    game->SetGameState("A");  // B would linger, and A must not stay outgoing
    EXPECT_EQ(log, (Log{"B.Begin", "A.Stop", "A.Start"}));
    EXPECT_EQ(game->TransitionState(), b);
    log.clear();
    for (int i = 0; i < 30; ++i) game->UpdateInternal(0.1f);
    EXPECT_EQ(log, (Log{"B.Stop"}));
    EXPECT_EQ(game->CurrentGameState(), a);
}

TEST_F(GameStates, SelfRestartWithTransitionTimeLeavesNoOutgoingState) {
    auto a = Add("A");
    a->TransitionSeconds = 1;
    game->SetGameState("A");
    log.clear();
    // Outgoing and incoming are one object, so it stops at once despite its transition time; a
    // delayed Stop would hit the state after its restart.
    game->SetGameState("A");
    EXPECT_EQ(log, (Log{"A.Begin", "A.Stop", "A.Start"}));
    EXPECT_EQ(game->TransitionState(), nullptr);
}

TEST_F(GameStates, PopAllPassesThroughEveryStateAndEndsAtTheBottom) {
    Add("A");
    Add("B");
    Add("C");
    Add("D");
    game->SetGameState("A");
    game->PushGameState("B");
    game->PushGameState("C");
    game->PushGameState("D");
    log.clear();
    // The states are popped one at a time, so C and B each start once on the way down, and A
    // starts last.
    game->PopAllGameStates();
    EXPECT_EQ(game->CurrentGameStateName(), "A");
    EXPECT_EQ(std::count(log.begin(), log.end(), "C.Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.Start"), 1);
    EXPECT_EQ(log.back(), "A.Start");
}

TEST_F(GameStates, UnknownNamesAndMissingStatesThrowWithoutSwitching) {
    Add("A");
    game->SetGameState("A");
    EXPECT_THROW(game->SetGameState("Nope"), LookupError);
    EXPECT_THROW(game->PushGameState("Nope"), LookupError);
    EXPECT_THROW(game->GetGameState("Nope"), LookupError);
    // The failed calls must leave the current state alone, which the name check after them
    // confirms.
    EXPECT_THROW(game->SetGameState(std::shared_ptr<JexGameState>(), true, true), ArgumentError);
    EXPECT_EQ(game->CurrentGameStateName(), "A");
    try {
        game->GetGameState("Nope");
    } catch (const LookupError& error) {
        EXPECT_NE(std::string(error.what()).find("Nope"), std::string::npos);
    }
}

TEST_F(GameStates, PausedGameUpdatesOnlyStatesThatAskForIt) {
    auto a = Add("A");
    game->SetGameState("A");
    game->PauseGame();
    game->UpdateInternal(0.01f);
    EXPECT_EQ(a->updates, 0);
    a->UpdateWhenPaused = true;
    game->UpdateInternal(0.01f);
    EXPECT_EQ(a->updates, 1);
}

}  // namespace
}  // namespace CoreTest
