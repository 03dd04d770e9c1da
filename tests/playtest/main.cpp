// brollovia-playtest: plays the real game with the real content, as a player would.
//   story [--seed N] [--shots DIR]   plays the solution from launch to the closing popup
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tests/playtest/StoryPlayer.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? std::string() : args.front();
    if (!args.empty()) args.erase(args.begin());
    try {
        if (command == "story") return Playtest::RunStory(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brollovia-playtest: %s\n", error.what());
        return 2;
    }
    std::fprintf(stderr, "usage: brollovia-playtest story [--seed N] [--shots DIR]\n");
    return 2;
}
