#pragma once
// The game's objects in a running adventure on the headless platform, with the real packaged
// pictures: one house zone of two rooms side by side, the player standing in the left one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/save/JexSaveState.h"
#include "game/objects/ArtPixels.h"
#include "game/rooms/InsideRoom.h"
#include "tests/adventure/AdventureHarness.h"

namespace BrolloTest {

using namespace QuestrelTest;

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
        harness = std::make_unique<AdventureHarness>();
        Jexora::JexGame& game = *Jexora::JexGame::Instance;
        game.LoadImageManifest(game.DeserializeXml<Jexora::ImageManifest>("Textures/ImageManifest.xml"));
        Jexora::JexGame::PixelScale = 8;
        Jexora::JexSaveState::DeleteAll();
    }
    void TearDown() override {
        if (harness) Jexora::JexSaveState::DeleteAll();
        harness.reset();
    }

    /// Builds the two rooms and the player, then the test's own objects.
    void Start(std::function<void()> build = nullptr) {
        harness->StartInGame([this, build](FixtureState& state) {
            auto left = Questrel::World::Make<Brollo::InsideRoom>("Bedroom");
            state.AddInitialRoom("House", "Left", left, 0, 0);
            auto right = Questrel::World::Make<Brollo::InsideRoom>("Bedroom");
            state.AddRoom("Right", right, *left, Questrel::ERoomPosition::ToRight);
            Left = left.get();
            Right = right.get();
            auto player = Questrel::World::Make<Questrel::AdventurePlayer>("Girl");
            player->SetRoom(Left);
            player->X = Left->StartX + Brollo::Px(50);
            player->Y = Left->FloorMid() - player->Height;
            state.Player = player.get();
            state.CameraFocusEntity = player.get();
            state.Scene->AddObject(player);
            state.SetRoom(Left);
            Player = player.get();
            if (build) build();
        });
        harness->Step();
    }

    /// Makes the object and stands it in the left room at the x (art pixels), on the middle floor.
    template <class T>
    T& Place(float x) {
        auto object = Questrel::World::Make<T>();
        Left->AddObject(object, Brollo::Px(x), Left->FloorMid());
        return *object;
    }

    std::string Said() const { return Player->Speaking ? Player->Text() : std::string(); }
    bool Flag(std::string_view flag) const { return Jexora::JexSaveState::GetBool(std::string(flag)); }
    void SetFlag(std::string_view flag) const { Jexora::JexSaveState::SetBool(std::string(flag), true); }

    std::unique_ptr<AdventureHarness> harness;
    Questrel::Room* Left = nullptr;
    Questrel::Room* Right = nullptr;
    Questrel::AdventurePlayer* Player = nullptr;
};

}  // namespace BrolloTest
