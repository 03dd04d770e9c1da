// brollovia-playtest: plays the real game with the real content, as a player would.
//   story [--seed N] [--shots DIR] [--shuffle] [--relaunch] [--touch | --pad] [--frame-time T]
//         plays the solution from launch to the closing popup
//   monkey [--seed N] [--frames N] [--touch | --pad] [--frame-time T]
//         random input from a random stage of the story, then the story to its end
//   Both check as they go what must always hold, and stop at the first break. T is frames a
//   second (60, 144, 10), seconds (0.1) or "jitter"; --saves-every S reads a save back every S
//   game seconds, roughly; --unchecked leaves the checks out.
//   directed walk-on|freeze|rest [--seed N] [--frame-time T]
//         goes straight for a frozen player sent walking, for a stop that the brother's
//         pestering cuts short, or for an item put down that must come to rest, with the same checks
//   world DIR [--seed N]
//         launches on the user data folder and prints what is where
//   rooms DIR [--real] [--size WxH] [--flags NAME,...] [--room NAME]
//         saves a picture of every room, or of the one named
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tests/playtest/Checks.h"
#include "tests/playtest/Directed.h"
#include "tests/playtest/RoomShots.h"
#include "tests/playtest/StoryPlayer.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? std::string() : args.front();
    if (!args.empty()) args.erase(args.begin());
    try {
        if (command == "story") return Playtest::RunStory(args);
        if (command == "monkey") return Playtest::RunMonkey(args);
        if (command == "rooms") return Playtest::RunRooms(args);
        if (command == "world") return Playtest::DescribeWorld(args);
        if (command == "directed") return Playtest::RunDirected(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brollovia-playtest: %s\n", error.what());
        return 2;
    }
    std::fprintf(stderr,
                 "usage: brollovia-playtest story [--seed N] [--shots DIR] [--shuffle] [--relaunch] [--touch | --pad]\n"
                 "                                [--frame-time T] [--saves-every S]\n"
                 "       brollovia-playtest monkey [--seed N] [--frames N] [--touch | --pad] [--frame-time T]\n"
                 "       brollovia-playtest directed walk-on|freeze|rest [--seed N] [--frame-time T]\n"
                 "       brollovia-playtest world DIR [--seed N]\n"
                 "       brollovia-playtest rooms DIR [--real] [--size WxH] [--flags NAME,...] [--room NAME]\n");
    return 2;
}
