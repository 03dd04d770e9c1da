#pragma once
// The characters in a running adventure on the headless platform, with the real packaged
// pictures: one zone of rooms side by side (left to right in the order given), the game's player
// in the first, and a test clock for the gaps between idle actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/behaviors/IdleBehavior.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "game/characters/Player.h"
#include "game/objects/ArtPixels.h"
#include "game/rooms/InsideRoom.h"
#include "tests/adventure/AdventureHarness.h"
#include "tests/launch/CaughtErrors.h"

namespace BrolloCharacterTest {

using namespace QuestrelTest;

class CharacterTest : public ::testing::Test {
protected:
    using RoomList = std::vector<std::pair<std::string, std::shared_ptr<Questrel::Room>>>;

    void SetUp() override {
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
        harness = std::make_unique<AdventureHarness>(options);
        Jexora::JexGame& game = *Jexora::JexGame::Instance;
        game.LoadImageManifest(game.DeserializeXml<Jexora::ImageManifest>("Textures/ImageManifest.xml"));
        Jexora::JexGame::PixelScale = 8;
        Jexora::JexInputManager& input = *Jexora::JexGame::InputManager;
        if (!input.MappingExists("BeginShoot")) input.AddMappingAlias("BeginShoot", "VisitWebsite");
        Jexora::JexSaveState::DeleteAll();
        now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        Questrel::IdleBehavior::WallClock = [this] { return now; };
    }
    void TearDown() override {
        if (harness) Jexora::JexSaveState::DeleteAll();
        harness.reset();
        Questrel::IdleBehavior::WallClock = nullptr;
    }

    static RoomList Plain(std::initializer_list<const char*> names) {
        RoomList rooms;
        for (const char* name : names) rooms.emplace_back(name, Questrel::World::Make<Brollo::InsideRoom>("Bedroom"));
        return rooms;
    }

    /// Builds the rooms (two plain ones by default) and the player, then the test's own objects.
    void Start(std::function<void()> build = nullptr, const RoomList& rooms = {}) {
        harness->StartInGame([this, build, rooms](FixtureState& state) {
            RoomList list = rooms.empty() ? Plain({"Kitchen", "DiningRoom"}) : rooms;
            Rooms.clear();
            Questrel::Room* previous = nullptr;
            for (auto& [name, room] : list) {
                if (!previous)
                    state.AddInitialRoom("House", name, room, 0, 0);
                else
                    state.AddRoom(name, room, *previous, Questrel::ERoomPosition::ToRight);
                previous = room.get();
                Rooms.push_back(room.get());
            }
            auto player = Questrel::World::Make<Brollo::Player>();
            Put(*player, *Rooms.front(), 20);
            state.Player = player.get();
            state.CameraFocusEntity = player.get();
            state.Scene->AddObject(player);
            state.SetRoom(Rooms.front());
            player->Unfreeze();
            Player = player.get();
            if (build) build();
        });
        harness->Step();
    }

    /// Stands the actor in the room with its left edge at x art pixels, on the middle floor line.
    static void Put(Questrel::RoomObject& object, Questrel::Room& room, float x) {
        object.SetRoom(&room);
        object.X = room.StartX + Brollo::Px(x);
        object.Y = room.FloorMid() - object.Height;
    }

    /// A character of its own in the scene, standing in the room.
    template <class T>
    T& Character(Questrel::Room& room, float x) {
        auto actor = Questrel::World::Make<T>();
        Put(*actor, room, x);
        harness->State().Scene->AddObject(actor);
        return *actor;
    }

    /// An object of the room's list at x art pixels.
    template <class T, class... Args>
    T& Place(Questrel::Room& room, float x, Args&&... args) {
        auto object = Questrel::World::Make<T>(std::forward<Args>(args)...);
        room.AddObject(object, Brollo::Px(x), room.FloorMid());
        return *object;
    }

    static std::string Sequence(const Jexora::JexEntity& entity) {
        auto animation = entity.Animation();
        return animation && animation->CurrentSequence() ? animation->CurrentSequence()->Name : std::string();
    }
    static std::string Said(const Questrel::Speaker& speaker) {
        return speaker.Speaking ? speaker.Text() : std::string();
    }
    /// Loads the game's sounds of these names, so that playing them is recorded.
    static void LoadSounds(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!Jexora::JexGame::Instance->HasSound(name)) Jexora::JexGame::Instance->AddSound(name);
    }
    /// The sounds of that name started since the test began.
    std::vector<Platform::RecordedSound> SoundsOf(const std::string& name) const {
        Platform::ClipId clip = Jexora::JexGame::Instance->GetSound(name)->SoundEffect->Clip();
        std::vector<Platform::RecordedSound> found;
        for (const Platform::RecordedSound& sound : harness->platform.Sounds())
            if (sound.Clip == clip) found.push_back(sound);
        return found;
    }
    int SoundCount(const std::string& name) const { return static_cast<int>(SoundsOf(name).size()); }
    static void SetFlag(std::string_view flag) { Jexora::JexSaveState::SetBool(std::string(flag), true); }
    /// The story stage of exactly these flags.
    static void SetOnlyFlags(const std::vector<std::string_view>& flags) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : flags) SetFlag(flag);
    }
    static bool Flag(std::string_view flag) { return Jexora::JexSaveState::GetBool(std::string(flag)); }

    /// Runs frames at 60 per second; the idle clock moves with them.
    void StepSeconds(float seconds) {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 0; i < frames; ++i) {
            now += std::chrono::microseconds(16667);
            harness->Step();
        }
    }
    /// Steps until the condition holds or the seconds are over; whether it held.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            StepSeconds(1.0f / 60);
        }
        return condition();
    }

    /// What the harness starts with; a fixture that reads no pixels turns drawing off, which makes a
    /// frame cheap.
    Platform::HeadlessOptions options = AdventureHarness::Options();
    std::unique_ptr<AdventureHarness> harness;
    std::vector<Questrel::Room*> Rooms;
    Brollo::Player* Player = nullptr;
    std::chrono::steady_clock::time_point now;
};

/// A character test in which an error that was caught and logged fails it: the rest of that frame's
/// updates never ran, or an object of a room that joined the scene never finished joining.
class UndrawnCharacterTest : public CharacterTest {
protected:
    void TearDown() override {
        if (harness) {
            std::vector<std::string> failures;
            for (const std::string& line : harness->platform.LogLines())
                if (TestLaunch::IsCaughtErrorLine(line) && failures.size() < 3) failures.push_back(line);
            EXPECT_EQ(failures, std::vector<std::string>{});
        }
        CharacterTest::TearDown();
    }
};

}  // namespace BrolloCharacterTest
