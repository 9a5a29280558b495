/*
 * Measures loading, simulation, drawing and memory by playing the game: driver_ gives the
 * commands, host_ steps and draws, and a Siege supplies the fight. Enlist readies the player; Tour
 * then plays the scenes in turn and returns them dearest first, and MeasureScene times a single
 * scene closely. Peaks go into the shared Figures through Raise, so those figures hold the worst
 * case met. Tour ends its plays through EndPlay, whereas Simulate and Render leave theirs running
 * until the next load replaces it.
 */
#include "bench/Benchmark.h"

#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Measure.h"
#include "bench/Siege.h"
#include "content/maps/MapBuilder.h"
#include "content/templates/Definitions.h"
#include "drive/Commands.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "play/session/GamePlayManager.h"
#include "shell/LoadingScene.h"
#include "shell/MainManager1.h"
#include "shell/SceneQuality1.h"

namespace dusk::bench {
namespace {

constexpr int kFullCrowd = 51;
constexpr int kSmallCrowd = 12;
constexpr int kLongestLoad = 1000;  // frames
constexpr float kOpening = 1.5f;    // seconds until the barrels are up to speed and the squad has opened fire
// Seconds; so that the drawn frames follow the crowd from the open ground right up to the barricade.
constexpr float kBetweenPictures = 0.1f;

void Raise(double& figure, double value) { figure = std::max(figure, value); }

// Neighbours by name share a setting, whereas the campaign moves from one setting to another.
std::vector<std::string> ScenesInTurn() {
    std::vector<std::string> scenes = PlaySceneNames();
    std::map<std::string, int> visits, turns;
    // A scene's turn is the number of earlier scenes with the same name up to the underscore. For
    // a_1, a_2, b_1 the turns are 0, 1, 0, and the stable sort gives a_1, b_1, a_2.
    for (const std::string& scene : scenes) turns[scene] = visits[scene.substr(0, scene.find('_'))]++;
    std::ranges::stable_sort(scenes, {}, [&](const std::string& scene) { return turns[scene]; });
    return scenes;
}

}  // namespace

Benchmark::Benchmark(const std::string& dataDir)
    : driver_({.dataDir = dataDir, .clock = "2026-03-10 12:00:00", .logFile = Log::FileIn(dataDir)}) {
    if (!Audio::OpenSpeakers()) throw std::runtime_error("cannot open the silent sound device");
}

double Benchmark::Await(const std::string& scene) {
    return TimeOf([&] {
        for (int frame = 0; frame < kLongestLoad; ++frame) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::duration<float>(HeadlessHost::kFrameTime);
            const int generation = Scenes::Generation();
            host_.Step();
            const double drawing = TimeOf([&] { host_.Draw(); });
            // The name alone would not do: MeasureScene plays one scene several times in a row,
            // and the old one still bears the name until the new one opens. The return leaves only
            // the lambda, so TimeOf still yields the time, which includes the first drawing of the
            // new scene.
            if (Scenes::Generation() != generation && Scenes::CurrentName() == scene) return;
            if (Scenes::CurrentName() == kLoadingScene) loadingFrames_.push_back(drawing);
            std::this_thread::sleep_until(next);
        }
        throw std::runtime_error(scene + " does not open");
    });
}

void Benchmark::Enlist() {
    SkipTutorial(driver_);
    driver_.Require("give arms@minigun 0 0");
    for (const std::string& member : AuthoredSoldierKeys()) driver_.Require("recruit " + member);
    driver_.Require("menu\ntap Confirm\nwait 1");
}

void Benchmark::Load(const std::string& scene, Figures& figures) {
    const double time = Await(scene);
    // Has to be compared before Raise, after which time could no longer exceed the figure.
    if (time > figures.longestLoad) figures.slowestLoad = scene;
    Raise(figures.longestLoad, time);
}

void Benchmark::StartPlay(const std::string& scene, Figures& figures) {
    Siege::Request(scene);
    Load(scene, figures);
}

void Benchmark::EndPlay(Figures& figures) {
    GamePlayManager::instance->EndPhase(PlayOutcome::abort, true);
    host_.Run(2);
    host_.Draw();
    MainManager1::EndPlay();
    Load(kMenuScene, figures);
}

double Benchmark::Draw(Figures& figures) {
    const double time = TimeOf([&] { host_.Draw(); });
    // Read after the drawing, whose counts these are.
    Raise(figures.triangles, Graphics::statistics.triangles);
    Raise(figures.drawCalls, Graphics::statistics.drawCalls);
    return time;
}

double Benchmark::Visit(const std::string& scene, Figures& figures) {
    StartPlay(scene, figures);
    Siege siege(host_, kFullCrowd);
    siege.Run(kOpening);
    std::vector<double> costs;
    for (int frame = 0; frame < 5; ++frame) {
        siege.Run(kBetweenPictures);
        // Taken after the siege has moved on, so that only the drawing is counted, and in
        // processor time rather than by the clock. The median of five keeps one odd frame from
        // deciding the cost.
        const double before = ProcessorMilliseconds();
        Draw(figures);
        costs.push_back(ProcessorMilliseconds() - before);
    }
    return Median(costs);
}

std::vector<std::string> Benchmark::Tour(const Effort& effort, Figures& figures) {
    std::vector<std::string> scenes = ScenesInTurn();
    std::map<std::string, double> costs;
    double settled = 0;
    for (int play = 0; play < effort.settlingPlays + effort.plays; ++play) {
        // What the first plays load and keep is not growth. With 3 settling plays and 5 more,
        // memory is noted before play 3, the fourth, and compared after play 7. At least one play
        // must follow the settling ones, or settled stays 0.
        if (play == effort.settlingPlays) settled = ResidentMegabytes();
        // Starts over when the plays outnumber the scenes; costs then keeps the latest visit.
        const std::string& scene = scenes[play % scenes.size()];
        costs[scene] = Visit(scene, figures);
        EndPlay(figures);
    }
    figures.memoryGrowth = ResidentMegabytes() - settled;
    figures.loadingFrame = Median(loadingFrames_);

    // A scene that no play reached has a cost of 0 and goes to the end.
    std::ranges::stable_sort(scenes, std::greater{}, [&](const std::string& scene) { return costs[scene]; });
    return scenes;
}

std::vector<double> Benchmark::Simulate(const std::string& scene, int enemyCount, const Effort& effort,
                                        Figures& figures) {
    StartPlay(scene, figures);
    Siege siege(host_, enemyCount);
    // The opening runs before the clock does. The times are returned unsorted and whole, as the
    // caller wants both a median and a percentile.
    siege.Run(kOpening);
    std::vector<double> times(effort.simulatedFrames);
    for (double& time : times) time = TimeOf([&] { siege.Step(); });
    return times;
}

double Benchmark::Render(const std::string& scene, const Effort& effort, Figures& figures) {
    StartPlay(scene, figures);
    Siege siege(host_, kFullCrowd);
    siege.Run(kOpening);
    std::vector<double> times(effort.drawnFrames);
    for (double& time : times) {
        // Moves the fight on between drawings, outside the measured time.
        siege.Run(kBetweenPictures);
        time = Draw(figures);
    }
    // Shows the last frame drawn. The two qualities have different endings, so neither picture
    // overwrites the other.
    if (!effort.pictureFolder.empty()) {
        const char* ending = Graphics::IsLowQuality() ? "_low.png" : ".png";
        host_.Screenshot()->SavePng(effort.pictureFolder + "/" + scene + ending);
    }
    return Median(times);
}

void Benchmark::MeasureScene(const std::string& scene, const Effort& effort, Figures& figures) {
    const std::vector<double> crowded = Simulate(scene, kFullCrowd, effort, figures);
    Raise(figures.simulationMedian, Median(crowded));
    Raise(figures.simulationP99, Percentile(crowded, 0.99));
    // 51 enemies are 4.25 times 12, so a ratio near 4.25 means that the cost grows in step with
    // the crowd, and a higher one that it grows faster.
    Raise(figures.simulationGrowth, Median(crowded) / Median(Simulate(scene, kSmallCrowd, effort, figures)));

    // The setting is static and outlives the scene, so it is made before Render loads one and
    // changed again before the default round.
    SceneQuality1::SetStaticQuality("low1");
    Raise(figures.renderLow, Render(scene, effort, figures));
    SceneQuality1::SetStaticQuality("");
    const double time = Render(scene, effort, figures);
    if (time > figures.renderDefault) figures.heaviestScene = scene;
    Raise(figures.renderDefault, time);
}

void Benchmark::MeasureMenus(const Effort& effort, Figures& figures) {
    for (const char* route : {"", "tap BtnPlay", "tap BtnShop", "tap BtnEquipment", "tap BtnOption"}) {
        // Each route starts from a menu loaded anew, so no page opened by the last one is drawn
        // with it.
        LoadingScene::InitLoad();
        Load(kMenuScene, figures);
        driver_.Require(std::string("wait 0.5\n") + route + "\nwait 1");
        // The added 1 keeps a sample for the median even when drawnFrames is below 4; 40 gives 11.
        std::vector<double> times(effort.drawnFrames / 4 + 1);
        for (double& time : times) time = TimeOf([&] { host_.Draw(); });
        Raise(figures.menuFrame, Median(times));
    }
}

}  // namespace dusk::bench
