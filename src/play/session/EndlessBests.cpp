#include "play/session/EndlessBests.h"

#include "data/player/PersistentData.h"
#include "shell/MainManager1.h"

namespace dusk {

EndlessBests EndlessBests::Of(Phases::PhaseKindEnum1 kind) {
    if (kind == Phases::PhaseKindEnum1::endless_airport1) {
        return {PersistentData::endlessBestWave2, PersistentData::endlessBestWaveScore2,
                PersistentData::endlessBestScore2, MainManager1::boardID_HighWaveEndless2,
                MainManager1::boardID_HighScoreEndless2};
    }
    return {PersistentData::endlessBestWave1, PersistentData::endlessBestWaveScore1, PersistentData::endlessBestScore1,
            MainManager1::boardID_HighWaveEndless, MainManager1::boardID_HighScoreEndless};
}

}  // namespace dusk
