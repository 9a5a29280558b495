// Plays the game with the bot to show that it can be won, and how hard that is. docs/balance.md explains the output.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "career/Career.h"
#include "career/Trials.h"
#include "data/catalogue/ItemManager.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/core/Log.h"

namespace {

using namespace dusk;

// An empty data folder, removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "duskhold-career-XXXXXX";
};

// What the balance promises. Each goal is printed with its verdict.
class Goals {
public:
    void Expect(bool holds, const std::string& goal) {
        fmt::print("{} {}\n", holds ? "ok    " : "MISSED", goal);
        areMet = areMet && holds;
    }

    bool areMet = true;
};

void JudgeCareer(const Career::Outcome& career, const CareerOptions& options, Goals& goals) {
    const std::string end = career.givenUpAt.empty() ? "never gave up" : "gave up at " + career.givenUpAt;
    if (options.buysNothing && options.weeks >= 6) {
        goals.Expect(career.weeks.size() < 6, "the starting kit stops winning before week 6: " + end);
        return;
    }

    FightFigures all;
    for (const FightFigures& week : career.weeks) all += week;
    goals.Expect(career.givenUpAt.empty(), fmt::format("every phase is won: {}; {}", career.phasesWon, end));
    goals.Expect(career.weeks.front().defeats == 0, "week 1 is won without a defeat");
    goals.Expect(all.plays <= 2 * career.phasesWon, fmt::format("at most two plays a phase: {} in all", all.plays));
    if (options.weeks < CareerOptions().weeks) return;

    const size_t guns = ItemManager::ownedWeapons->list.size();
    goals.Expect(all.playerShare() > 0.5f, fmt::format("the player kills most: {:.0f}%", 100 * all.playerShare()));
    goals.Expect(guns == ItemManager::sellWeapons().size(), fmt::format("every gun is bought: {}", guns));
}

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

}  // namespace

int main(int argc, char** argv) try {
    const ScratchFolder folder;
    // The log goes with the folder: what matters of it, the warnings and errors, is printed as well.
    HeadlessOptions host{.dataDir = folder.path, .clock = "2024-03-10 00:00:00", .logFile = Log::FileIn(folder.path)};
    CareerOptions options;
    bool isClumsy = false, isStartingGunOnly = false;
    int level = 0, fights = 18, waves = 30;
    std::string map;

    CLI::App app("Plays Duskhold's whole campaign as a new player, by taps alone, and prints the curve.");
    app.fallthrough();
    app.add_option("--seed", host.seed, "Seeds the game's draws and the bot's")->capture_default_str();
    app.add_flag("--clumsy", isClumsy, "Aim like a beginner");
    app.add_option("--weeks", options.weeks, "Stop after this week")->check(CLI::Range(1, options.weeks));
    app.add_flag("--starting-kit", options.buysNothing, "After the tutorial, buy only ammunition");
    app.add_flag("--starting-gun", isStartingGunOnly, "The same, and deploy nobody");
    app.add_flag("--plays", options.listsPlays, "Print a line for each play too");

    CLI::App* guns = app.add_subcommand("guns", "Measure how tough a horde each gun holds off");
    guns->add_option("--level", level, "The guns' upgrade level")->check(CLI::Range(0, 5));
    guns->add_option("--fights", fights, "For each gun")->check(CLI::PositiveNumber)->capture_default_str();
    CLI::App* endless = app.add_subcommand("endless", "Play an endless map with the best of everything");
    endless->add_option("map", map)->required()->check(CLI::IsMember({"city", "airport"}));
    endless->add_option("--waves", waves)->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    if (isStartingGunOnly) options.buysNothing = options.leavesSquad = true;

    Driver driver(host);
    Bot bot(driver.host(), isClumsy ? Bot::kBeginner : Bot::kPractised, host.seed);
    Goals goals;
    if (*guns) {
        CompareGuns(driver, bot, level, fights, goals);
    } else if (*endless) {
        const int cleared = HoldEndless(driver, bot, map, waves);
        goals.Expect(cleared == waves, fmt::format("{} waves of the {} are cleared: {}", waves, map, cleared));
    } else {
        JudgeCareer(Career(driver, bot, options).Run(), options, goals);
    }
    goals.Expect(Log::uncaughtCount == 0, "no uncaught error");
    return goals.areMet ? 0 : 1;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-career: ") + error.what());
    return 1;
}
