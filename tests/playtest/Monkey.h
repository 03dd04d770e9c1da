#pragma once
// A player who presses anything: random keys, clicks, touches and pad input, focus changes, pauses,
// resizes (tiny and portrait too), long frames and now and then "Start Over". It watches for what
// must never happen, and afterwards puts the game back into play for the story to go on.
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/math/Vector2.h"

namespace Playtest {

class Driver;

class Monkey {
public:
    /// `relaunch` launches the game again after the monkey has quit it ("Save and Exit").
    Monkey(Driver& driver, std::mt19937& random, std::function<void()> relaunch)
        : d(driver), random(random), relaunch(std::move(relaunch)) {}

    /// Plays for the frames; throws Stuck on a finding.
    void Play(int frames);
    /// Lets go of everything, gives the window its size back and closes what is open, until the
    /// player is back in the game.
    void Settle();
    /// Throws Stuck when a character or a needed item exists twice.
    void CheckNothingTwice() const;

    int StartOvers() const { return startOvers; }
    int Quits() const { return quits; }
    int Gestures() const { return gestures; }

private:
    /// A pointer: the mouse, or a finger of the id.
    struct Pointer {
        bool Mouse = false;
        int Finger = 20;
    };
    void RandomInput();
    void StartOver();
    /// Opens the pause menu's "Start Over" dialog and presses its "Yes, Restart" in one of the ways
    /// that must not restart (slid off, slid on, held through a focus loss) or with two pointers,
    /// which restarts once.
    void PressRestart();
    /// The same presses on any button on the screen.
    void PressAnyButton();
    /// The gesture on the button's rectangle: 0 slides off, 1 slides on, 2 two pointers, 3 a focus loss.
    void Gesture(int kind, const std::string& button);
    void Down(const Pointer& pointer, JexMath::Vector2 at);
    void Move(const Pointer& pointer, JexMath::Vector2 to);
    void Up(const Pointer& pointer, JexMath::Vector2 at);
    /// The mouse, moved to `at`, or the pointer's finger, goes down there or lifts there.
    void PressOrLift(const Pointer& pointer, JexMath::Vector2 at, bool down);
    /// Down at `from`, `framesFirst` frames there (none: the move comes in the same frame), then
    /// over to `to` and let go there a few frames later.
    void Slide(const Pointer& pointer, JexMath::Vector2 from, JexMath::Vector2 to, int framesFirst);
    Pointer AnyPointer();
    void WatchFlags();
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    Driver& d;
    std::mt19937& random;
    std::function<void()> relaunch;
    std::set<std::string> flags;
    std::set<int> keysDown;
    std::set<int> fingersDown;
    bool mouseDown = false;
    int startOvers = 0;
    int gestures = 0;
    int quits = 0;
};

}  // namespace Playtest
