/*
 * Spreads the wanted number of inputs over as many starts of the game as it takes. The parent
 * draws the settings of a start, forks and waits, while the child plays its share in Live and adds
 * to the shared counts. All starts use one data directory, so each goes on from what the last one
 * saved. The directory is deleted after a run without a fault and kept after a failed start.
 */
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <new>

#include "monkey/Monkey.h"
#include "platform/core/Log.h"

namespace {

using namespace dusk;

// One start of the game, up to its own quit or the end of the inputs.
int Live(HeadlessOptions options, int inputs, int& made, Monkey::Reach& reach) {
    Driver driver(options);
    Monkey monkey(driver, options.seed);
    try {
        // The counts grow only once Play has returned, so a start that fails adds nothing.
        made += monkey.Play(inputs);
        reach += monkey.reach();
        return 0;
    } catch (const std::exception& error) {
        const std::string picture = options.dataDir + "/failure.png";
        Log::Warning(fmt::format("duskhold-monkey: {}; see {}", error.what(), picture));
        driver.host().Screenshot()->SavePng(picture);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int inputs = 5000;
    CLI::App app(
        "Plays Duskhold at random from a new player on, and fails at a crash, an uncaught error, a balance "
        "below zero or a state with no way on. One seed gives the same run every time.");
    app.add_option("--seed", seed)->capture_default_str();
    app.add_option("--inputs", inputs)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    HeadlessOptions options{.dataDir = std::filesystem::temp_directory_path() / "duskhold-monkey-XXXXXX",
                            .clock = "2026-03-10 12:00:00"};
    // The game is class-level, so each start of it is a process of its own, and they count into shared memory.
    struct Counts {
        int made = 0;
        Monkey::Reach reach;
    };
    void* shared = mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // mkdtemp writes the final name over the X's in place, so the log path may only be taken from
    // dataDir afterwards.
    if (shared == MAP_FAILED || !mkdtemp(options.dataDir.data())) return 1;
    options.logFile = Log::FileIn(options.dataDir);
    auto& [made, reach] = *new (shared) Counts;

    RandomStream chance(seed);
    int starts = 0;
    // The child has changed made by the time this is tested, so a game that quit early is simply
    // followed by another start.
    for (; made < inputs; ++starts) {
        // Seed 7 gives its starts 7000, 7001 and so on, so runs with neighbouring seeds share none
        // for the first thousand starts.
        options.seed = seed * 1000 + starts;
        options.width = chance.Int(0, 1) ? 1280 : chance.Int(800, 1680);
        options.inputMode = chance.Int(0, 2) ? InputMode::touch : InputMode::mouse;
        options.language = chance.Int(0, 1) ? SystemLanguage::english : SystemLanguage::korean;
        // The last share is cut to what is left: with 4900 of 5000 made, it is at most 100.
        const int share = std::min(inputs - made, chance.Int(300, 4000));

        const pid_t game = fork();
        // The child leaves main here and must not go round the loop, or it would fork games of its
        // own.
        if (game == 0) return Live(options, share, made, reach);
        int status = 1;
        // The raw status is 0 only for a normal exit with code 0, so a child killed by a signal
        // counts as failed too.
        if (game < 0 || waitpid(game, &status, 0) < 0 || status != 0) {
            fmt::print("seed {} failed in start {}; its saves and log are in {}\n", seed, starts + 1, options.dataDir);
            return 1;
        }
    }
    std::filesystem::remove_all(options.dataDir);
    fmt::print("seed {}: {} inputs over {} starts (menus {}, tutorial {}, play {}), with no fault\n", seed, made,
               starts, reach.menus, reach.tutorial, reach.play);
}
