#pragma once
// The game's objects in a running adventure on the headless platform, with the real packaged
// pictures and the sounds the objects make: one house zone of two rooms side by side (by default
// the kitchen and the neighbour's kitchen), the player standing in the left one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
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
        for (const char* sound : {"DefaultItem", "Bounce", "Faucet", "Football", "FootballCheer", "TimerRingHigh",
                                  "DogBark", "WoodSqueak", "Heater"})
            game.AddSound(sound);
        Jexora::JexSaveState::DeleteAll();
    }
    void TearDown() override {
        if (harness) Jexora::JexSaveState::DeleteAll();
        harness.reset();
    }

    /// Builds the two rooms and the player, then the test's own objects. Some objects act by the
    /// name of the room they are in, hence the names.
    void Start(std::function<void()> build = nullptr, const std::string& leftName = "Kitchen",
               const std::string& rightName = "PeabodyKitchen") {
        harness->StartInGame([=, this](FixtureState& state) {
            auto left = Questrel::World::Make<Brollo::InsideRoom>("Bedroom");
            state.AddInitialRoom("House", leftName, left, 0, 0);
            auto right = Questrel::World::Make<Brollo::InsideRoom>("Bedroom");
            state.AddRoom(rightName, right, *left, Questrel::ERoomPosition::ToRight);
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

    /// Makes the object and stands it in the room (the left one by default) at the x (art pixels),
    /// on the middle floor.
    template <class T, class... Args>
    T& Place(float x, Questrel::Room* room = nullptr, Args&&... args) {
        Questrel::Room* target = room ? room : Left;
        auto object = Questrel::World::Make<T>(std::forward<Args>(args)...);
        target->AddObject(object, Brollo::Px(x), target->FloorMid());
        return *object;
    }

    /// The item, made in the left room and taken into the player's hands.
    template <class T>
    T& Carry() {
        T& item = Place<T>(40);
        auto* taken = item.Pickup(*Player, false);
        EXPECT_EQ(taken, &item);
        Player->CarriedItem = taken;
        return item;
    }

    static std::string Sequence(const Jexora::JexEntity& entity) {
        auto animation = entity.Animation();
        return animation && animation->CurrentSequence() ? animation->CurrentSequence()->Name : std::string();
    }
    std::string Said() const { return Player->Speaking ? Player->Text() : std::string(); }
    bool Flag(std::string_view flag) const { return Jexora::JexSaveState::GetBool(std::string(flag)); }
    void SetFlag(std::string_view flag) const { Jexora::JexSaveState::SetBool(std::string(flag), true); }
    bool InScene(const Jexora::JexObject& object) const {
        auto scene = harness->State().Scene;
        for (const auto& member : scene->Objects)
            if (member.get() == &object) return true;
        return false;
    }
    void StepSeconds(float seconds) { harness->Step(static_cast<int>(seconds * 60) + 1); }

    std::unique_ptr<AdventureHarness> harness;
    Questrel::Room* Left = nullptr;
    Questrel::Room* Right = nullptr;
    Questrel::AdventurePlayer* Player = nullptr;
};

}  // namespace BrolloTest
