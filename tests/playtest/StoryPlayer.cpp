/*
 * Plays the game to its end by working through the solution's steps, optionally with a spell of
 * random input in between, and returns 0 or 1 as the exit code. Both entry points parse their
 * arguments into Options and hand them to one StoryRun, which puts the steps in order, launches
 * the game and plays whatever is not done yet. Progress lives in the game's own flags and save
 * file, so after a relaunch or the monkey the run simply asks the steps again. One random
 * generator, seeded from the options, feeds every choice made here, so the order of its draws is
 * part of what a seed means.
 */
#include "tests/playtest/StoryPlayer.h"

#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include "adventure/items/InventoryItem.h"
#include "engine/save/FileJexSaveState.h"
#include "game/story/StoryFlag.h"
#include "tests/launch/Folders.h"
#include "tests/playtest/Checks.h"
#include "tests/playtest/Monkey.h"
#include "tests/playtest/Moves.h"
#include "tests/playtest/Solution.h"

namespace Playtest {

namespace {

namespace Flag = Brollo::StoryFlag;

struct Options {
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> shots;
    bool shuffle = false;
    bool relaunch = false;
    Controls controls = Controls::Keys;
    /// For the monkey: how long it plays, from a random stage of the story.
    int monkeyFrames = 0;
    FrameTimes frameTimes;
    /// How often a save is read back, in game seconds.
    float savesEvery = 600;
    /// Off, the play looks only at whether it gets on, as to time what the checks cost.
    bool checked = true;
};

// A value option that comes last has no value to take and ends in the "unknown option" branch.
// Each value is consumed by ++i, so it is never read as an option itself. With both --touch and
// --pad the later one wins. Bad input throws before any game is started.
Options Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--seed" && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::stoul(args[++i]));
        } else if (args[i] == "--shots" && hasValue) {
            options.shots = args[++i];
        } else if (args[i] == "--shuffle") {
            options.shuffle = true;
        } else if (args[i] == "--relaunch") {
            options.relaunch = true;
        } else if (args[i] == "--frames" && hasValue) {
            options.monkeyFrames = std::stoi(args[++i]);
        } else if (args[i] == "--frame-time" && hasValue) {
            options.frameTimes = FrameTimes::Parse(args[++i]);
        } else if (args[i] == "--unchecked") {
            options.checked = false;
        } else if (args[i] == "--saves-every" && hasValue) {
            options.savesEvery = std::stof(args[++i]);
        } else if (args[i] == "--touch") {
            options.controls = Controls::Touch;
        } else if (args[i] == "--pad") {
            options.controls = Controls::Pad;
        } else {
            throw std::invalid_argument("unknown option " + args[i]);
        }
    }
    return options;
}

// Builds the line printed after a failure. Frame times are written only if they jitter or differ
// from the default.
std::string CommandLine(const Options& options) {
    std::string line = "brollovia-playtest " + std::string(options.monkeyFrames > 0 ? "monkey" : "story") + " --seed " +
                       std::to_string(options.seed);
    if (options.monkeyFrames > 0) line += " --frames " + std::to_string(options.monkeyFrames);
    if (options.shuffle) line += " --shuffle";
    if (options.relaunch) line += " --relaunch";
    if (options.controls == Controls::Touch) line += " --touch";
    if (options.controls == Controls::Pad) line += " --pad";
    if (!options.checked) line += " --unchecked";
    if (options.frameTimes.Jitter || options.frameTimes.Fixed != FrameTimes().Fixed)
        line += " --frame-time " + options.frameTimes.ToString();
    if (options.shots) line += " --shots " + options.shots->string();
    return line;
}

/// The flags the save file on disk holds as true.
std::set<std::string> SavedFlags(const SessionOptions& session) {
    Jexora::FileJexSaveState saved;
    saved.SaveFileName = (session.UserData / "Harvelin" / "Brollovia" / "PlayerPrefs").string();
    saved.Load();
    std::set<std::string> flags;
    for (std::string_view flag : Flag::All)
        if (saved.GetBool(std::string(flag), false)) flags.emplace(flag);
    return flags;
}

/// Thrown between frames when a new flag has reached the save file and the game is to be dropped.
struct Relaunch {};

class StoryRun {
public:
    // Makes the first draw from the generator, the save interval: the default of 600 becomes
    // something between 420 and 780 game seconds. Real graphics are turned on only when pictures
    // are wanted.
    explicit StoryRun(const Options& options) : options(options), random(options.seed) {
        sessionOptions.Seed = options.seed;
        sessionOptions.RealGraphics = options.shots.has_value();
        // A phone's build has no development keys.
        sessionOptions.DevelopmentEnvironment = options.controls != Controls::Touch;
        sessionOptions.TouchOnly = options.controls == Controls::Touch;
        sessionOptions.UserData = TestLaunch::ScratchFolder("playtest-" + std::to_string(options.seed));
        sessionOptions.Frames = options.frameTimes;
        if (options.shots) std::filesystem::create_directories(*options.shots);
        Checks::Options checking;
        checking.Seed = options.seed;
        checking.UserData = sessionOptions.UserData;
        checking.Scratch = TestLaunch::ScratchFolder("playtest-" + std::to_string(options.seed) + "-read-back");
        // Spread over the play from the seed, so that every seed reads its saves back at other moments.
        checking.SavesEvery = options.savesEvery * std::uniform_real_distribution<float>(0.7f, 1.3f)(random);
        checks = std::make_unique<Checks>(checking);
        scratch = checking.Scratch;
    }
    // The driver works on the session and goes first. The folders are removed only once the
    // session that uses them has ended.
    ~StoryRun() {
        driver.reset();
        session.reset();
        std::filesystem::remove_all(sessionOptions.UserData);
        std::filesystem::remove_all(scratch);
    }

    // Returns 0 when every flag is in the save file at the end, and 1 on Broken or Stuck. Order
    // runs before the try block, so a circle among the steps goes to the caller as an exception
    // instead.
    int Play() {
        const std::vector<Step> steps = Solution();
        const std::vector<int> order = Order(steps);
        std::size_t position = 0;
        int relaunches = 0;
        // The monkey comes in at a random stage; afterwards every step is looked at again.
        std::size_t monkeyAt = options.monkeyFrames > 0
                                   ? std::uniform_int_distribution<std::size_t>(0, order.size() - 1)(random)
                                   : order.size();
        try {
            Launch();
            while (position < order.size()) {
                // With 40 steps and monkeyAt at 12, the first 12 steps are gone through, then the
                // monkey plays. Setting monkeyAt to order.size(), which position never has inside
                // the loop, keeps it from coming twice. Going back to 0 lets Done find whatever
                // the monkey left undone.
                if (position == monkeyAt) {
                    monkeyAt = order.size();
                    RunMonkey();
                    position = 0;
                    continue;
                }
                const Step& step = steps[static_cast<std::size_t>(order[position])];
                stepName = step.Name;
                try {
                    // After a relaunch the same step comes here again, because position moves on
                    // only when a step has returned normally. Done then decides whether it is
                    // skipped or played again from the saved state.
                    if (!step.Done(*driver)) {
                        std::printf("step %zu: %s\n", position + 1, step.Name.c_str());
                        std::fflush(stdout);
                        step.Play(*driver);
                        Shot(position + 1, step.Name);
                    }
                    ++position;
                } catch (const Relaunch&) {
                    // Thrown from inside a handler, Stuck is not caught by this inner try but by
                    // the outer one, which reports it.
                    if (++relaunches > 100) throw Stuck("relaunched more than 100 times");
                    std::printf("  relaunch after a new flag in the save file\n");
                    Launch();
                }
            }
            stepName = "the save file";
            // The file is read once more, since a flag held only by the running game would be lost
            // to the player.
            std::set<std::string> saved = SavedFlags(sessionOptions);
            std::string missing;
            for (std::string_view flag : Flag::All)
                if (!saved.contains(std::string(flag))) missing += " " + std::string(flag);
            if (!missing.empty()) throw Stuck("the save file lacks" + missing);
            std::printf("all %zu flags saved; the closing popup is up\n", std::size(Flag::All));
            std::printf("%llu frames, %.0f s of play, %d saves read back\n",
                        static_cast<unsigned long long>(driver->FramesRun()), driver->Now(), checks->SaveProbes());
            return 0;
        } catch (const Broken& broken) {
            // The driver is still null if the very first launch failed, hence the empty text in
            // place of the situation.
            std::printf("BROKEN (seed %u, %s) at %s: %s\n%s\nrepeat with: %s\n", options.seed,
                        options.frameTimes.ToString().c_str(), stepName.c_str(), broken.what(),
                        driver ? driver->Situation().c_str() : "", CommandLine(options).c_str());
            Shot(0, "broken");
            return 1;
        } catch (const Stuck& stuck) {
            std::printf("STUCK at %s: %s\n%s\nrepeat with: %s\n", stepName.c_str(), stuck.what(),
                        driver ? driver->Situation().c_str() : "", CommandLine(options).c_str());
            Shot(0, "stuck");
            return 1;
        }
    }

private:
    // Launch is passed in so that the monkey can start the game again. That keeps the same Driver
    // object, so the reference given here stays valid.
    void RunMonkey() {
        stepName = "the monkey";
        std::printf("the monkey plays %d frames\n", options.monkeyFrames);
        std::fflush(stdout);
        Monkey monkey(*driver, random, [this] { Launch(); });
        monkey.Play(options.monkeyFrames);
        stepName = "after the monkey";
        monkey.Settle();
        monkey.CheckNothingTwice();
        std::printf("  it started over %d times, quit %d times and made %d gestures on buttons\n", monkey.StartOvers(),
                    monkey.Quits(), monkey.Gestures());
    }

    /// The steps in an order that keeps their dependencies: as listed, or at random.
    std::vector<int> Order(const std::vector<Step>& steps) {
        std::vector<int> order;
        std::vector<bool> placed(steps.size(), false);
        while (order.size() < steps.size()) {
            std::vector<int> ready;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (placed[i]) continue;
                bool free = true;
                for (int before : steps[i].After) free = free && placed[static_cast<std::size_t>(before)];
                if (free) ready.push_back(static_cast<int>(i));
            }
            if (ready.empty()) throw std::logic_error("the steps depend on each other in a circle");
            const int next = options.shuffle
                                 ? ready[std::uniform_int_distribution<std::size_t>(0, ready.size() - 1)(random)]
                                 : ready.front();
            placed[static_cast<std::size_t>(next)] = true;
            order.push_back(next);
        }
        return order;
    }

    /// Starts the game afresh from the save file, without the old one's exit hook, and skips the intro.
    void Launch() {
        // The hook stays off until the intro is skipped, so WatchSaves cannot throw Relaunch from
        // within Launch, which Play also calls from its handler for Relaunch.
        if (driver) driver->AfterFrame = nullptr;
        // Ends the old game before the new one opens the same user data folder.
        session.reset();
        session = std::make_unique<Session>(sessionOptions);
        if (!driver)
            driver = std::make_unique<Driver>(*session);
        else
            driver->Rebind(*session);
        driver->Mode = options.controls;
        driver->Watch = options.checked ? checks.get() : nullptr;
        checks->Launched();
        // Taken before the intro is skipped, so a flag saved during the intro already counts as
        // new.
        savedFlags = SavedFlags(sessionOptions);
        SkipIntro(*driver);
        if (options.relaunch) driver->AfterFrame = [this] { WatchSaves(); };
        if (options.shuffle) driver->AfterTaking = [this](Questrel::InventoryItem& item) { Misplace(item); };
    }

    /// Relaunches once a flag that was not in the save file is.
    void WatchSaves() {
        std::size_t held = 0;
        for (std::string_view flag : Flag::All) held += Has(flag) ? 1 : 0;
        if (held == flagsInMemory) return;
        flagsInMemory = held;
        std::set<std::string> now = SavedFlags(sessionOptions);
        for (const std::string& flag : now)
            if (!savedFlags.contains(flag)) {
                // Forces a fresh comparison with the file once the next launch holds a flag.
                flagsInMemory = 0;
                throw Relaunch{};
            }
    }

    /// Now and then a player puts a needed item down somewhere else, or away on a shelf, and has
    /// to fetch it again.
    void Misplace(Questrel::InventoryItem& item) {
        if (misplacing || std::uniform_real_distribution<double>(0, 1)(random) > 0.15) return;
        misplacing = true;
        static const char* const rooms[] = {"Kitchen", "LivingRoom",    "DiningRoom", "Hallway",
                                            "Bedroom", "BackRoomFront", "Garage",     "FrontYard"};
        Questrel::Room& room =
            driver->State().GetRoom(rooms[std::uniform_int_distribution<std::size_t>(0, std::size(rooms) - 1)(random)]);
        try {
            driver->GoTo(room);
            // Keeps to the middle of the room: with StartX 100 and Width 50, the spot lies between
            // 110 and 140.
            driver->WalkToX(room.StartX + room.Width * std::uniform_real_distribution<float>(0.2f, 0.8f)(random));
            driver->Drop();
        } catch (const Stuck&) {
            // Not every item may be put down everywhere; then it stays in hand.
        }
        // Cleared before the fetch, so taking the item again can lead to another misplacing.
        misplacing = false;
        // The step that took the item goes on as if nothing had happened, so it must be back in
        // hand here.
        if (!driver->Carries(item)) Fetch(*driver, item);
    }

    // Does nothing without --shots or while no session exists. Steps are numbered from 1 in the
    // order of play, which leaves 00 for the picture of a failure.
    void Shot(std::size_t number, const std::string& label) {
        if (!options.shots || !session) return;
        char name[128];
        std::snprintf(name, sizeof name, "%02zu-%s.png", number, label.c_str());
        session->SaveShot(*options.shots / name);
    }

    Options options;
    std::mt19937 random;
    SessionOptions sessionOptions;
    std::unique_ptr<Session> session;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<Checks> checks;
    std::filesystem::path scratch;
    // What the save file held at the latest launch, against which WatchSaves tells a new flag.
    std::set<std::string> savedFlags;
    std::size_t flagsInMemory = 0;
    bool misplacing = false;
    // Names the place in the failure report; it covers the time before the first step too.
    std::string stepName = "launch";
};

}  // namespace

// The monkey depends on the frame count alone, so --frames brings it in here as well.
int RunStory(const std::vector<std::string>& args) { return StoryRun(Parse(args)).Play(); }

int RunMonkey(const std::vector<std::string>& args) {
    Options options = Parse(args);
    // Play leaves the monkey out unless the count is above zero, so a missing, zero or negative
    // one gets a default.
    if (options.monkeyFrames <= 0) options.monkeyFrames = 50000;
    return StoryRun(options).Play();
}

}  // namespace Playtest
