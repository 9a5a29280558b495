// Plays the game with the bot to show that it can be won, and how hard that is. docs/balance.md explains the output.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <thread>

#include "career/Career.h"
#include "career/Record.h"
#include "career/Runs.h"
#include "career/Trials.h"
#include "career/Verdict.h"
#include "data/catalogue/ItemManager.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/core/Log.h"

namespace {

using namespace dusk;

// An empty data folder, removed afterwards.
struct ScratchFolder {
    // mkdtemp writes the unique name over the six X's in place, so path holds the real folder from
    // here on. If it fails, the constructor throws and the destructor does not run.
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    // A copy would remove the folder in its own destructor while the first owner still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Removal reports through the error code, so a folder that cannot be deleted does not throw
    // out of the destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "duskhold-career-XXXXXX";
};

// Only the goals that make the campaign winnable and fair on every seed. How hard it presses, week by week, is
// judged over many seeds by --seeds.
void JudgeCareer(const Career::Outcome& career, const CareerOptions& options, bool isClumsy, Goals& goals) {
    const std::string end = career.givenUpAt.empty() ? "never gave up" : "gave up at " + career.givenUpAt;
    // A run told to stop before week 6 would meet this goal by its length alone, so it goes on to
    // the general goals instead.
    if (options.buysNothing && options.weeks >= 6) {
        goals.Expect(career.weeks.size() < 6, "the starting kit stops winning before week 6: " + end);
        return;
    }

    FightFigures all;
    int mostPlays = 0;
    for (const Career::Week& week : career.weeks) {
        all += week.fights;
        mostPlays = std::max(mostPlays, week.mostPlays);
    }
    // Reads the first week directly, so the outcome must hold at least one.
    goals.Expect(career.weeks.front().fights.defeats == 0, "week 1 is won without a defeat");
    // A wallWeek of 0 stands for no wall. A first wall in week 9 fails the goal, and one in week
    // 10 meets it. The goals below do not apply to a clumsy run, which returns here.
    if (isClumsy) {
        const std::string wall = career.wall.empty() ? "none" : career.wall;
        goals.Expect(career.wallWeek == 0 || career.wallWeek >= 10,
                     "no phase beats it twice before week 10: the first, " + wall);
        return;
    }
    goals.Expect(career.givenUpAt.empty(), fmt::format("every phase is won: {}; {}", career.phasesWon, end));
    goals.Expect(mostPlays <= 3, fmt::format("no phase takes more than 3 plays: at most {}", mostPlays));
    // Counts the weeks, among the first 12 at most, in which the shop was no choice. With 500 in
    // hand and 500 lacking, a week counts as rich, since IsShopAChoice asks for strictly less. A
    // run of 8 weeks is judged on those 8.
    int rich = 0;
    for (size_t week = 0; week < std::min<size_t>(career.weeks.size(), kLastShopChoice); ++week) {
        rich += !IsShopAChoice(career.weeks[week]);
    }
    goals.Expect(rich == 0,
                 fmt::format("until week {}, the money in hand is less than the money price of all it lacks: "
                             "{} weeks with more",
                             kLastShopChoice, rich));
    // A run shortened by --weeks stops here: the last two goals are judged at the default length
    // or not at all.
    if (options.weeks < CareerOptions().weeks) return;

    goals.Expect(all.playerShare() > 0.5f, fmt::format("the player kills most: {:.0f}%", 100 * all.playerShare()));
    goals.Expect(career.guns == career.gunsOnSale, fmt::format("every gun is bought: {}", career.guns));
}

// Goes through the guns from the cheapest up and expects each to hold off more than the one before
// it. The comparison is with the neighbour, not with the best so far: rates of 5, 3 and 4 fail the
// second gun and pass the third.
void CompareGuns(Driver& driver, Bot& bot, int level, int fights, Goals& goals) {
    FinishStartUp(driver);
    std::vector<const WeaponInfo*> guns;
    for (const auto& [key, gun] : ItemManager::sellWeapons()) guns.push_back(gun);
    std::ranges::sort(guns, {}, &WeaponInfo::m_money);

    float cheaperRate = 0;
    for (const WeaponInfo* gun : guns) {
        const float rate = MeasureGun(driver, bot, gun->modelKey(), level, fights);
        goals.Expect(rate > cheaperRate, fmt::format("{:<17} {:7} money, {:5.0f} damage a second, holds {:5.2f}",
                                                     gun->m_lable, gun->m_money, Firepower(*gun), rate));
        cheaperRate = rate;
    }
}

// Every run of the verdict, each in a process of its own, as many at once as the machine allows.
int RunSeeds(const std::string& seedList, int weeks, int jobs, const std::string& picture) {
    // The first seed also serves the runs that are made once, so the list must hold at least one.
    SeedsRecords records{.seeds = ParseSeeds(seedList), .weeks = weeks, .seedList = seedList, .picture = picture};
    const std::string first = std::to_string(records.seeds.front());
    const std::string weekCount = std::to_string(weeks);
    // The longest first, so that they do not hold up the end.
    std::vector<ChildRun> runs = {
        {"guns", {"guns", "--seed", first}},
        {"endless city", {"endless", "city", "--seed", first}},
        {"endless airport", {"endless", "airport", "--seed", first}},
    };
    // The order of this list is what the indices below rely on: three fixed runs, then a practised
    // and a clumsy one for each seed, then the starting gun. For seeds 1, 4 and 9, seed 4 has
    // results 5 and 6, and the starting gun has result 9.
    for (const int seed : records.seeds) {
        const std::string text = std::to_string(seed);
        runs.push_back({"practised " + text, {"--seed", text, "--weeks", weekCount}});
        runs.push_back({"clumsy " + text, {"--seed", text, "--weeks", weekCount, "--clumsy", "--grind"}});
    }
    // Without --weeks, this run keeps the default length whatever the command asked for.
    runs.push_back({"starting gun", {"--seed", first, "--starting-gun"}});

    const ScratchFolder folder;
    const std::vector<nlohmann::json> results = RunAll(runs, jobs, folder.path);
    records.guns = results[0];
    records.endlessCity = results[1];
    records.endlessAirport = results[2];
    for (size_t index = 0; index < records.seeds.size(); ++index) {
        records.practised.push_back(results[3 + 2 * index]);
        records.clumsy.push_back(results[4 + 2 * index]);
    }
    records.startingGun = results.back();

    Goals goals;
    JudgeSeeds(records, goals);
    return goals.areMet ? 0 : 1;
}

}  // namespace

// The handler covers the whole body, the making of the folder included. The locals are already
// destroyed when it runs, so it cannot use them.
int main(int argc, char** argv) try {
    // Declared before the driver, so that it is destroyed after it and the data folder outlasts
    // the game that runs in it.
    const ScratchFolder folder;
    // The log goes with the folder: what matters of it, the warnings and errors, is printed as well.
    HeadlessOptions host{.dataDir = folder.path, .clock = "2024-03-10 00:00:00", .logFile = Log::FileIn(folder.path)};
    CareerOptions options;
    bool isClumsy = false, isStartingGunOnly = false;
    int level = 0, fights = 18, waves = 250;
    std::string map, seeds, resultFile, picture;
    // Leaves one core free: 8 give 7 jobs. The library may report 0 when it cannot tell, and the
    // lower bound turns that into 1.
    int jobs = std::max(int(std::thread::hardware_concurrency()) - 1, 1);

    CLI::App app("Plays Duskhold's whole campaign as a new player, by taps alone, and prints the curve.");
    // Lets options of the main command follow a subcommand, as in "guns --seed 1", which RunSeeds
    // builds. Subcommands inherit this when they are added, so it has to come before them.
    app.fallthrough();
    app.add_option("--seed", host.seed, "Seeds the game's draws and the bot's")->capture_default_str();
    app.add_flag("--clumsy", isClumsy, "Aim like a beginner");
    // The upper limit is read from the default before parsing, so the option can shorten a
    // campaign but not lengthen it.
    app.add_option("--weeks", options.weeks, "Stop after this week")->check(CLI::Range(1, options.weeks));
    app.add_flag("--starting-kit", options.buysNothing, "After the tutorial, buy only ammunition");
    app.add_flag("--starting-gun", isStartingGunOnly, "The same, and deploy nobody");
    app.add_flag("--plays", options.listsPlays, "Print a line for each play too");
    app.add_flag("--grind", options.grinds, "After a second defeat in a phase, replay the won phase that pays best");
    app.add_option("--pictures", options.pictureFolder,
                   "Save a picture in this folder the first time in each week that an enemy comes within 8 m");
    app.add_option("--seeds", seeds, "Judge the balance over these seeds, such as 1-10 or 1,4,9, with every run");
    app.add_option("--jobs", jobs, "Runs at once with --seeds")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--picture", picture, "With --seeds, draw the curve in this SVG file");
    // An empty group name keeps the option out of the help text.
    app.add_option("--result", resultFile, "Write the run's figures to this file, as JSON")->group("");

    CLI::App* guns = app.add_subcommand("guns", "Measure how tough a horde each gun holds off");
    guns->add_option("--level", level, "The guns' upgrade level")->check(CLI::Range(0, 5));
    guns->add_option("--fights", fights, "For each gun")->check(CLI::PositiveNumber)->capture_default_str();
    CLI::App* endless = app.add_subcommand("endless", "Play an endless map with the best of everything");
    endless->add_option("map", map)->required()->check(CLI::IsMember({"city", "airport"}));
    endless->add_option("--waves", waves, "Stop after these, if the player still stands")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // On a bad option or a call for help, this macro returns from main, before a game is started.
    CLI11_PARSE(app, argc, argv);
    if (isStartingGunOnly) options.buysNothing = options.leavesSquad = true;

    // Returns before a Driver exists, since the runs are child processes. Of the other options,
    // the weeks, jobs and picture alone are passed on.
    if (!seeds.empty()) return RunSeeds(seeds, options.weeks, jobs, picture);

    Driver driver(host);
    Bot bot(driver.host(), isClumsy ? Bot::kBeginner : Bot::kPractised, host.seed);
    Goals goals;
    nlohmann::json result;
    if (*guns) {
        CompareGuns(driver, bot, level, fights, goals);
    } else if (*endless) {
        // An empty result means that the player still stood after the last wave, which fails the
        // goal and leaves "wave" out of the record. The default limit of 250 lies above the
        // accepted range, so an end at wave 220 is still reported as such.
        const std::optional<int> end = HoldEndless(driver, bot, map, waves);
        if (end) result["wave"] = *end;
        const std::string where = end ? fmt::format("at wave {}", *end) : fmt::format("not in {} waves", waves);
        goals.Expect(end && *end >= kEndlessWaves.first && *end <= kEndlessWaves.second,
                     fmt::format("the {} run ends between waves {} and {}: {}", map, kEndlessWaves.first,
                                 kEndlessWaves.second, where));
    } else {
        const Career::Outcome outcome = Career(driver, bot, options).Run();
        result["career"] = outcome;
        JudgeCareer(outcome, options, isClumsy, goals);
    }
    // Comes after whichever run was made and before the record is copied, so that this goal is in
    // the JSON too.
    goals.Expect(Log::uncaughtCount == 0, "no uncaught error");
    // Written even when goals are missed; the exit code tells that apart.
    if (!resultFile.empty()) {
        result["goals"] = goals.record;
        result["uncaught"] = Log::uncaughtCount;
        std::ofstream(resultFile) << result.dump() << "\n";
    }
    return goals.areMet ? 0 : 1;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-career: ") + error.what());
    return 1;
}
