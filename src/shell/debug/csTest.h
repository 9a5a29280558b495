#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

// Keeps a list of scores in the preferences, as a trial of the binary serialisation.
class csTest : public Component {
public:
    struct ScoreEntry {
        std::string name;
        int score = 0;
    };

    std::vector<ScoreEntry> highScores;

    // A stored list that cannot be read is logged, and reads as empty.
    void Start() override;
    void SaveScores() const;
};

}  // namespace dusk
