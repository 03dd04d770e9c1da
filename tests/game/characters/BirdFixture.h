#pragma once
// The birds in a running adventure: the character fixture with the birds' sounds loaded, so a
// test can count caws and squawks, and sprout shots fired at a point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "game/shooter/SlingshotAmmo.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {

class BirdTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        LoadSounds({"Crow", "Pigeon1", "Pigeon2", "Peck"});
    }

    /// An object of the room's list at x art pixels with its bottom on the y.
    template <class T, class... Args>
    T& PlaceAt(Questrel::Room& room, float x, float bottomY, Args&&... args) {
        auto object = Questrel::World::Make<T>(std::forward<Args>(args)...);
        room.AddObject(object, Brollo::Px(x), bottomY);
        return *object;
    }

    int Squawks() const { return SoundCount("Pigeon1") + SoundCount("Pigeon2"); }

    /// A sprout hanging still, centred on the point, for one frame; then it is taken away.
    void ShootAt(JexMath::Vector2 point) {
        auto shot = std::make_shared<Brollo::SlingshotAmmo>();
        shot->Gravity = 0;
        shot->FloorLevel = 1e6f;
        shot->SetMidPoint(point);
        auto scene = harness->State().Scene;
        scene->AddObject(shot, true);
        StepSeconds(1.0f / 60);
        scene->RemoveObject(shot, true);
    }
};

}  // namespace BrolloCharacterTest
