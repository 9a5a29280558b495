#pragma once

#include <fmt/core.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dusk {

// Does what a newcomer does: touches wherever the menu tutorial points, until it points nowhere. Gives the captions.
// `game` runs driver commands; `look` is shown the elements at each hint.
inline std::vector<std::string> FollowHints(const std::function<nlohmann::json(const std::string&)>& game,
                                            const std::function<void(const nlohmann::json&)>& look = {}) {
    constexpr size_t kMostHints = 20;  // ends a tutorial that goes round in circles
    std::vector<std::string> captions;
    while (captions.size() < kMostHints) {
        const nlohmann::json elements = game("wait 0.7\nui")["elements"];
        std::vector<float> hole;
        for (const nlohmann::json& element : elements) {
            const std::string path = element["path"];
            if (path.ends_with("/Cavity/Rim")) hole = element["rect"].get<std::vector<float>>();
            if (path.starts_with("Canvas/Hints/") && path.ends_with("/Caption/Text"))
                captions.push_back(element["text"]);
        }
        if (hole.empty()) break;
        if (look) look(elements);
        game(fmt::format("touch down 0 {0} {1}\ntouch up 0 {0} {1}", hole[0] + hole[2] / 2, hole[1] + hole[3] / 2));
    }
    return captions;
}

}  // namespace dusk
