#pragma once

#include <string>
#include <vector>

namespace dusk {

// The measurements that come with an enemy's model, in metres.
struct EnemyBody {
    // From assets/models/enemies/<name>.json. A FatalError if that is missing or incomplete.
    static EnemyBody Load(const std::string& name);

    struct Head {
        std::string node;
        float radius = 0;
    };
    // A capsule between two nodes of one bone.
    struct Limb {
        std::string from;
        std::string to;
        float radius = 0;
    };

    float height = 0;
    float agentRadius = 0;
    std::vector<float> walkSpeeds;  // of each walk clip at its own tempo, metres a second
    Head head;
    std::vector<Limb> body;  // the trunk first
};

}  // namespace dusk
