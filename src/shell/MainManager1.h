#pragma once

#include <string>

#include "data/phases/MapInfos.h"
#include "data/phases/Phases.h"
#include "platform/scene/Component.h"

namespace dusk {

// The one-time start-up, on the start-data object; and the ways into and out of a play.
class MainManager1 : public Component {
public:
    static inline bool isInit = false;         // start-up has begun
    static inline bool isLoaded = false;       // and has finished
    static inline bool m_loadFailure = false;  // or has failed, and waits behind its popup
    static inline bool isMobile = false;
    static inline bool isMobileTestPC = false;
    static inline bool isPlaying = false;
    static inline std::shared_ptr<MapInfos>& mapInfos = MapInfos::current;

    static inline std::string boardID_HighScore1;
    static inline std::string boardID_HighLevel1;
    static inline std::string boardID_HighScoreEndless;  // the city
    static inline std::string boardID_HighWaveEndless;
    static inline std::string boardID_HighScoreEndless2;  // the airport
    static inline std::string boardID_HighWaveEndless2;

    static bool IsPlayable();
    // Both do nothing unless IsPlayable.
    static void StartPlay(const PhasePtr& phase);
    static void StartPlayEndless(Phases::PhaseKindEnum1 phaseKind, int endlessWave, int score);
    static void EndPlay();

    // The first to wake in its scene.
    MainManager1() : Component(Order::Manager(0)) {}
    void Wake() override;
    void Start() override;

private:
    Routine ProcInit();
    Routine ProcSetData();
    static void ProcError(const std::exception& ex);
};

}  // namespace dusk
