#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dusk {

// "1-10", "3", "1,4,9" or a mix of them.
std::vector<int> ParseSeeds(const std::string& text);

// One run of this same tool in a process of its own, since the game's state is class-level.
struct ChildRun {
    std::string name;  // for the progress, on standard error
    std::vector<std::string> arguments;
};

// Runs them, at most `jobs` at once, and gives each one's record: what it wrote to its --result file, or, when it wrote
// none, {"error": its complaint from its log}. The records and logs are kept in `folder`.
std::vector<nlohmann::json> RunAll(const std::vector<ChildRun>& runs, int jobs, const std::string& folder);

}  // namespace dusk
