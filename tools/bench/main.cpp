/*
 * Measures the game's speed and memory and prints the figures beside their limits, or as JSON. The
 * program also runs itself as a child: one errand prepares the saves in a scratch folder, and
 * later ones are timed as start-ups from nothing. MeasureAll then opens the game on the same saves
 * in this process, measures the menus, lets a tour choose the dearest scenes unless some were
 * named, and measures those at length. The environment is set before any of this, so that the
 * children inherit it.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/Benchmark.h"
#include "bench/Measure.h"
#include "platform/core/Log.h"
#include "shell/LoadingScene.h"

namespace {

using namespace dusk;
using namespace dusk::bench;

// The pointer to a member lets both printers walk the same table. A value above the limit only
// marks its row in the printed table; the exit status stays 0.
struct Row {
    const char* key;
    double Figures::*figure;
    double limit;
    int decimals;
    const char* meaning;
};

// clang-format off
constexpr Row kRows[] = {
    {"simulation_ms_median", &Figures::simulationMedian, 0.3, 3, "one frame, spawns and deaths included"},
    {"simulation_ms_p99", &Figures::simulationP99, 1.5, 3, ""},
    {"simulation_growth", &Figures::simulationGrowth, 4.3, 2, "51 enemies over 12"},
    {"render_ms_default", &Figures::renderDefault, 25, 1, "median, to the finished frame"},
    {"render_ms_low", &Figures::renderLow, 16, 1, ""},
    {"triangles", &Figures::triangles, 150'000, 0, "the most of any frame on any scene, with the interface"},
    {"draw_calls", &Figures::drawCalls, 200, 0, ""},
    {"startup_ms", &Figures::startUp, 1500, 0, "a new process, to the menu's first frame; median"},
    {"scene_load_ms_max", &Figures::longestLoad, 700, 0, "from the request, by the loading screen, to the first frame"},
    {"peak_rss_mb", &Figures::peakMemory, 400, 0, ""},
    {"rss_growth_mb", &Figures::memoryGrowth, 10, 1, "over 50 plays after the first five, on every scene in turn"},
};
// clang-format on

const Effort kSmokeTest{
    .settlingPlays = 1, .plays = 1, .finalists = 1, .simulatedFrames = 50, .drawnFrames = 2, .startUps = 1};

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the name it has found over the X's, so path holds the real folder
        // afterwards.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        // With an error code to fill, remove_all reports a failure there and does not throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "duskhold-bench-XXXXXX";
};

// Runs this program again as `--errand ERRAND FOLDER`, and gives the time until it has ended.
double Send(std::string errand, std::string dataDir) {
    // The strings are local or passed by value because posix_spawn wants pointers to writable
    // characters, and they must live until it has returned.
    std::string program = "/proc/self/exe", option = "--errand";
    char* arguments[] = {program.data(), option.data(), errand.data(), dataDir.data(), nullptr};
    return TimeOf([&] {
        pid_t child = 0;
        int status = 0;
        const bool hasRun = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                            waitpid(child, &status, 0) == child;
        // The status is also nonzero when a signal has ended the child, so a crash is not taken
        // for a quick start.
        if (!hasRun || status != 0) throw std::runtime_error("the errand \"" + errand + "\" has failed");
    });
}

// Uncaught errors in the log make the exit status 1, which Send turns into an exception. _exit
// runs no destructors and flushes no streams, so whatever an errand is to leave behind must be
// written before it.
[[noreturn]] void RunErrand(const std::string& errand, const std::string& dataDir) {
    Benchmark game(dataDir);
    if (errand == "enlist") {
        game.Enlist();
    } else {
        game.Await(kMenuScene);
    }
    _exit(Log::uncaughtCount > 0);  // taking the game down is no part of starting it
}

Figures MeasureAll(const Effort& effort, std::vector<std::string> scenes) {
    // Declared before the game, and so destroyed after it: the folder outlasts everything that
    // uses it.
    const ScratchFolder saves;
    Figures figures;
    Send("enlist", saves.path);
    std::vector<double> startUps(effort.startUps);
    for (double& time : startUps) time = Send("start", saves.path);
    // With three start-ups the median is the second fastest, so a single slow one does not count.
    figures.startUp = Median(startUps);

    Benchmark game(saves.path);
    game.Await(kMenuScene);
    game.MeasureMenus(effort, figures);
    if (scenes.empty()) {
        scenes = game.Tour(effort, figures);
        // The dearest come first, so cutting the list off keeps them.
        scenes.resize(effort.finalists);
    }
    for (const std::string& scene : scenes) game.MeasureScene(scene, effort, figures);
    // Read last, because the system's high-water mark only rises and should cover every scene
    // measured.
    figures.peakMemory = PeakResidentMegabytes();
    if (Log::uncaughtCount > 0) throw std::runtime_error("the game has logged errors");
    return figures;
}

void PrintJson(const Figures& figures) {
    nlohmann::ordered_json object;
    for (const Row& row : kRows) {
        // Rounding goes through text, so that the JSON number has just the row's decimals: 0.12345
        // with three becomes 0.123.
        object[row.key] = nlohmann::json::parse(fmt::format("{:.{}f}", figures.*row.figure, row.decimals));
    }
    fmt::print("{}\n", object.dump());
}

void PrintTable(const Figures& figures, double loadBefore) {
    fmt::print("51 enemies, six members and the minigun, at 1280x720.\n\n{:20} {:>9} {:>8}\n", "", "measured", "limit");
    for (const Row& row : kRows) {
        // The limit is held against the unrounded value: 0.3004 prints as 0.300 and is still over
        // 0.3.
        const double value = figures.*row.figure;
        fmt::print("{:20} {:9.{}f} {:8} {:4} {}\n", row.key, value, row.decimals, row.limit,
                   value > row.limit ? "OVER" : "", row.meaning);
    }
    fmt::print("\nHeaviest scene: {}. Slowest to load: {}.\n", figures.heaviestScene, figures.slowestLoad);
    fmt::print("A frame of the dearest menu takes {:.1f} ms, and of the loading screen {:.1f} ms.\n", figures.menuFrame,
               figures.loadingFrame);
    fmt::print("The machine's load average was {:.1f} before the run.\n", loadBefore);
}

}  // namespace

int main(int argc, char** argv) try {
    bool isJson = false, isSmokeTest = false;
    std::vector<std::string> scenes, errand;
    std::string pictureFolder;
    CLI::App app("Measures Duskhold's speed and memory in about a minute. Run it on an idle machine.");
    app.add_flag("--json", isJson, "Print one JSON object in place of the table");
    app.add_flag("--smoke", isSmokeTest, "Only show that it runs: the figures mean little");
    app.add_option("--scene", scenes, "Measure these play scenes and skip the tour of all, as for a profile");
    app.add_option("--pictures", pictureFolder, "Save what was drawn in this folder")->check(CLI::ExistingDirectory);
    // The empty group keeps this option out of the help, since only Send uses it.
    app.add_option("--errand", errand)->expected(2)->group("");
    CLI11_PARSE(app, argc, argv);

    // The figures are those of the CPU rasteriser on any machine, and the sound is mixed but not heard.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The last argument makes the difference: a value that the caller has set for the rasteriser
    // stands, while the sound driver is replaced in any case.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!errand.empty()) RunErrand(errand[0], errand[1]);

    double load = 0;
    // Taken before the measuring, which would itself raise the load.
    getloadavg(&load, 1);
    Effort effort = isSmokeTest ? kSmokeTest : Effort{};
    effort.pictureFolder = pictureFolder;
    const Figures figures = MeasureAll(effort, scenes);
    isJson ? PrintJson(figures) : PrintTable(figures, load);
    return 0;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-bench: ") + error.what());
    return 1;
}
