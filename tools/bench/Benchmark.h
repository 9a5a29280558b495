#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

namespace dusk::bench {

// How much is measured. The defaults give the real figures.
struct Effort {
    int settlingPlays = 5;  // memory grows only from here
    int plays = 50;
    int finalists = 3;  // the dearest scenes of the tour, which are then measured at length
    int simulatedFrames = 1800;
    int drawnFrames = 90;
    int startUps = 3;
    std::string pictureFolder;  // where the last drawn frame of each finalist goes, if anywhere
};

// Times are in milliseconds by the clock on the wall, sizes in megabytes.
struct Figures {
    double simulationMedian = 0;
    double simulationP99 = 0;
    double simulationGrowth = 0;
    double renderDefault = 0;
    double renderLow = 0;
    double triangles = 0;
    double drawCalls = 0;
    double startUp = 0;
    double longestLoad = 0;
    double peakMemory = 0;
    double memoryGrowth = 0;

    double menuFrame = 0;  // of the dearest screen
    double loadingFrame = 0;
    std::string heaviestScene;
    std::string slowestLoad;
};

// The whole game in this process, drawn at 1280x720 and with its sound mixed.
class Benchmark {
public:
    explicit Benchmark(const std::string& dataDir);

    // Steps and draws, no faster than the window does, until the scene's first frame is finished. Gives the time.
    double Await(const std::string& scene);
    // Leaves the saves of a player who is past the tutorial and owns the minigun and the whole squad.
    void Enlist();

    // A play on each scene in turn, round and round, with the result screen and the menu between them.
    // Gives the scenes, the dearest to draw first.
    std::vector<std::string> Tour(const Effort& effort, Figures& figures);
    // Each figure is raised to this scene's.
    void MeasureScene(const std::string& scene, const Effort& effort, Figures& figures);
    void MeasureMenus(const Effort& effort, Figures& figures);

private:
    void Load(const std::string& scene, Figures& figures);
    void StartPlay(const std::string& scene, Figures& figures);
    void EndPlay(Figures& figures);
    // Gives the processor time of a frame, which others' work on the machine disturbs little.
    double Visit(const std::string& scene, Figures& figures);
    std::vector<double> Simulate(const std::string& scene, int enemyCount, const Effort& effort, Figures& figures);
    double Render(const std::string& scene, const Effort& effort, Figures& figures);
    double Draw(Figures& figures);

    Driver driver_;
    HeadlessHost& host_ = driver_.host();
    std::vector<double> loadingFrames_;
};

}  // namespace dusk::bench
