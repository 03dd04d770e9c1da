// Plays that go straight for one situation the story and the monkey meet only by chance, with the
// same checks as every play.
#include "tests/playtest/Directed.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "game/characters/Brother.h"
#include "game/characters/Mom.h"
#include "game/characters/Player.h"
#include "game/food/BrolloBird.h"
#include "game/food/PlainFoodItems.h"
#include "game/story/InGame.h"
#include "tests/launch/Folders.h"
#include "tests/playtest/Checks.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Moves.h"
#include "tests/playtest/Solution.h"

namespace Playtest {

namespace {

using Platform::Key;

/// A click of the mouse on the room at the world x, which sends the player walking there.
void ClickAt(Driver& d, float worldX) {
    Brollo::InGame& state = d.State();
    const float height = static_cast<float>(Jexora::JexGame::Instance->ScreenHeight());
    const JexMath::Vector2 at = d.DevicePoint({worldX - state.Scene->CameraX(), height / 2});
    d.Run().MouseMove(at.X, at.Y);
    d.Run().MouseButton(true);
    d.Frames();
    d.Run().MouseButton(false);
    d.Frames();
}

/// Sent walking past the unstuffed bird by a click, the player tries to take it on the way, and
/// Mom stops her; the walk must stop with her.
void WalkOnPastTheBird(Driver& d) {
    Brollo::BrolloBird& bird = d.Need<Brollo::BrolloBird>("bird");
    Questrel::Room* room = d.RoomOf(bird);
    if (!room) throw Stuck("the bird is in no room");
    d.GoTo(*room);
    d.WalkToX(std::min(bird.MidX() + Art(40), room->EndX() - Art(8)));
    d.Seconds(0.5f);
    ClickAt(d, room->StartX + Art(4));
    d.WaitUntil([&] { return d.Me().TouchedItem() == &bird; }, 5, "the player to pass the bird");
    d.Press(Key::Z);
    d.Seconds(5);
}

/// The player tries to take the unstuffed bird just as the brother comes to pester Mom, again and
/// again, so that his arrival falls into Mom's line; whatever happens, she is free again after it.
void FreezeAsTheBrotherArrives(Driver& d) {
    Brollo::BrolloBird& bird = d.Need<Brollo::BrolloBird>("bird");
    Brollo::Mom& mom = d.Need<Brollo::Mom>("Mom");
    Brollo::Brother& brother = d.Need<Brollo::Brother>("the brother");
    int tries = 0;
    float lastDistance = 1e9f;
    for (const double until = d.Now() + 600; d.Now() < until && tries < 20;) {
        if (d.Me().Frozen || d.RoomOf(bird) != &d.Here()) {
            if (!d.Me().Frozen) d.GoTo(*d.RoomOf(bird));
            d.Frames();
            continue;
        }
        if (d.Me().TouchedItem() != &bird) {
            d.Reach(
                bird, [&] { return d.Me().TouchedItem() == &bird; }, "the bird");
            continue;
        }
        // He comes near her in the same room, getting nearer: the line of 3 s will be running when he is there.
        const float distance = std::fabs(brother.MidX() - mom.MidX());
        const bool coming = d.RoomOf(brother) == d.RoomOf(mom) && distance < lastDistance - 0.01f &&
                            distance < Art(40) && distance > Art(6);
        lastDistance = distance;
        if (coming) {
            ++tries;
            d.Press(Key::Z);
            d.Seconds(6);
            lastDistance = 1e9f;
        } else {
            d.Frames();
        }
    }
    std::printf("  tried to take the bird %d times as the brother came\n", tries);
}

/// The player puts an item down; it must come to rest and stay there, at any frame time.
void ItemComesToRest(Driver& d) {
    auto& bread = d.Need<Brollo::Bread>("bread");
    Fetch(d, bread);
    d.Drop();
    d.WaitStill(bread, 10, "the bread to come to rest");
    // At rest it stays: no lift off the floor, no knock.
    const float y = bread.Y;
    for (const double until = d.Now() + 5; d.Now() < until;) {
        d.Frames();
        if (std::fabs(bread.Y - y) > 0.01f)
            throw Broken(std::string("the bread lay still, then ") + (bread.Y < y ? "rose " : "sank ") +
                         std::to_string(std::fabs(bread.Y - y)) + " px");
    }
}

}  // namespace

int RunDirected(const std::vector<std::string>& args) {
    if (args.empty()) throw std::invalid_argument("directed needs a play: walk-on, freeze or rest");
    const std::string play = args[0];
    SessionOptions options;
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seed")
            options.Seed = static_cast<std::uint32_t>(std::stoul(args[i + 1]));
        else if (args[i] == "--frame-time")
            options.Frames = FrameTimes::Parse(args[i + 1]);
        else
            throw std::invalid_argument("unknown option " + args[i]);
    }
    options.UserData = TestLaunch::ScratchFolder("playtest-directed-" + std::to_string(options.Seed));
    Checks::Options checking;
    checking.Seed = options.Seed;
    checking.UserData = options.UserData;
    Checks checks(checking);
    int result = 0;
    {
        Session session(options);
        Driver d(session);
        d.Watch = &checks;
        const std::string repeat = "brollovia-playtest directed " + play + " --seed " + std::to_string(options.Seed) +
                                   " --frame-time " + options.Frames.ToString();
        try {
            SkipIntro(d);
            WaitForFlag(d, "PlayedIntroText", 15);
            if (play == "walk-on")
                WalkOnPastTheBird(d);
            else if (play == "freeze")
                FreezeAsTheBrotherArrives(d);
            else if (play == "rest")
                ItemComesToRest(d);
            else
                throw std::invalid_argument("no directed play " + play);
            std::printf("the %s play held\n", play.c_str());
        } catch (const Broken& broken) {
            std::printf("BROKEN (seed %u) in the %s play: %s\n%s\nrepeat with: %s\n", options.Seed, play.c_str(),
                        broken.what(), d.Situation().c_str(), repeat.c_str());
            result = 1;
        } catch (const Stuck& stuck) {
            std::printf("STUCK in the %s play: %s\n%s\nrepeat with: %s\n", play.c_str(), stuck.what(),
                        d.Situation().c_str(), repeat.c_str());
            result = 1;
        }
    }
    std::filesystem::remove_all(options.UserData);
    return result;
}

}  // namespace Playtest
