#pragma once

#include <cstdlib>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace dusk {

// The tests that abuse the game are kept short. DUSKHOLD_ABUSE=25 makes them 25 times as long.
inline int Rounds(int usual) {
    const char* factor = std::getenv("DUSKHOLD_ABUSE");
    return usual * ParseInt(factor ? factor : "").value_or(1);
}

// A few bytes changed, added or dropped, and now and then the end cut off.
inline std::string Mutated(std::string text, RandomStream& random) {
    for (int edits = random.Int(1, 4); edits > 0 && text.size() > 8; --edits) {
        const int place = random.Int(0, int(text.size()) - 1);
        const int kind = random.Int(0, 2);
        const char noise = char(kind == 0 ? random.Int(32, 126) : kind == 1 ? random.Int(-1, 22) : random.Int(0, 255));
        const int length = random.Int(1, 4);
        text.replace(place, random.Int(0, 1) ? length : random.Int(0, 3), random.Int(0, 3) ? length : 0, noise);
    }
    if (random.Int(0, 19) == 0) text.resize(random.Int(1, int(text.size())));
    return text;
}

}  // namespace dusk
