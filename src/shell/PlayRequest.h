#pragma once

#include "data/phases/Phases.h"

namespace dusk {

// What the next play scene is asked to run, beside Phases::m_selectedPhase. GamePlayManager gives these their public
// names.
struct PlayRequest {
    static inline bool m_isEndless = false;
    static inline int m_endlessWave = 0;
    static inline int m_endlessStartScore = 0;
    static inline Phases::PhaseKindEnum1 m_endlessKind = Phases::PhaseKindEnum1::basic1;
};

}  // namespace dusk
