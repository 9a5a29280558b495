#pragma once

#include <string>

#include "data/phases/Phases.h"

namespace dusk {

// Where one endless map keeps its records, and the leaderboards that hear of them.
struct EndlessBests {
    static EndlessBests Of(Phases::PhaseKindEnum1 kind);

    int& wave;
    int& waveScore;  // the run's score when that wave was cleared
    int& score;
    std::string waveBoard;
    std::string scoreBoard;
};

}  // namespace dusk
