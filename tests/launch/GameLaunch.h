#pragma once
// One launch of the whole game with the real content, over a user data folder that outlives it, so
// that the next launch finds the save file this one left. Input goes in only through the platform's
// keys; the world is read to know when a step has been reached.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "tests/launch/HeadlessLaunch.h"

namespace TestLaunch {

/// A step that the game did not reach in time; the message says which and what the game logged.
class NotReached : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameLaunch : public HeadlessLaunch {
public:
    /// Starts the game over the folder, which holds the save file "PlayerPrefs"; every frame moves
    /// game time by stepSeconds.
    explicit GameLaunch(std::filesystem::path userData, int width = 1280, int height = 720,
                        float stepSeconds = 1.0f / 60.0f);

    void Frames(int count = 1);
    /// Runs frames until the condition holds; throws NotReached naming `what` after `seconds`.
    void WaitUntil(const std::function<bool()>& condition, float seconds, const std::string& what);
    /// Holds the key for one frame and lets it go in the next.
    void Press(Platform::Key key);

    /// From the logo through the intro, skipped as a player would, into play with the save loaded.
    void ToPlay();
    /// Pause menu, "Start Over", "Yes, Restart"; returns once the new world is in play.
    void StartOver();
    /// Play starts again from the save file, as it does after the intro, without the cost of a
    /// new launch; returns once the new world is in play.
    void Replay();

    /// Log lines that tell of an exception the host caught.
    std::vector<std::string> Exceptions() const;
    /// Every room's objects with their places, container contents and what the player carries, and
    /// the hour: equal prints are equal worlds.
    std::string WorldPrint() const;

private:
    float stepSeconds;
};

}  // namespace TestLaunch
