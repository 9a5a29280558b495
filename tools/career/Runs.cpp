/*
 * Turns a list of seeds into numbers and runs this program again as child processes, a limited
 * number at a time. RunAll starts a child whenever a slot is free and otherwise waits for one to
 * end. Each child's record and log are named by its index, so the results come back in the order
 * of the runs, whatever order they finish in. A child that fails becomes an error record, while a
 * failure to start or to wait throws.
 */
#include "career/Runs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <stdexcept>

extern char** environ;

namespace dusk {
namespace {

// The run's own complaint, rather than whatever the game logged after it.
std::string LastWordOf(const std::string& path) {
    std::ifstream in(path);
    std::string line, last = "no log", complaint;
    while (std::getline(in, line)) {
        if (!line.empty()) last = line;
        if (line.starts_with("duskhold-career: ")) complaint = line.substr(17);
    }
    return complaint.empty() ? last : complaint;
}

// Its output goes to the log, so that the runs do not talk over each other.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments, const std::string& log) {
    arguments.insert(arguments.begin(), program);
    // These pointers lead into the strings of `arguments`, which must not change until the spawn
    // is done.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is copied from descriptor 1, so this has to come after the log has been
    // opened there.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(error)));
    return pid;
}

}  // namespace

std::vector<int> ParseSeeds(const std::string& text) {
    std::vector<int> seeds;
    size_t start = 0;
    // The `<=` lets a trailing comma or an empty text yield an empty part, which is then refused.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        int first = 0, last = 0;
        char extra = 0;
        // "3" reads one number and "1-10" two; in "1-10x" the extra character makes three, which
        // is refused.
        const int read = std::sscanf(part.c_str(), "%d-%d%c", &first, &last, &extra);
        if (read == 1 && part.find('-') == std::string::npos) last = first;
        if ((read != 1 && read != 2) || (read == 1 && last != first) || first < 0 || last < first ||
            last - first > 999) {
            throw std::runtime_error("--seeds: \"" + part + "\" is not a seed or a range such as 1-10");
        }
        for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
        start = end + 1;
    }
    return seeds;
}

std::vector<nlohmann::json> RunAll(const std::vector<ChildRun>& runs, int jobs, const std::string& folder) {
    // This very file, even if a build has replaced it meanwhile.
    const std::string program = "/proc/self/exe";
    const auto pathOf = [&](size_t index, const char* extension) {
        return fmt::format("{}/{}.{}", folder, index, extension);
    };

    std::map<pid_t, size_t> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        // Free slots are filled before any waiting. `jobs` must be at least 1, or the wait finds
        // no child and throws.
        if (next < runs.size() && int(running.size()) < jobs) {
            std::vector<std::string> arguments = runs[next].arguments;
            arguments.insert(arguments.end(), {"--result", pathOf(next, "json")});
            running[Spawn(program, arguments, pathOf(next, "log"))] = next;
            ++next;
            continue;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) throw std::runtime_error(std::string("waiting for a run: ") + std::strerror(errno));
        // With 5 started and 3 still listed, this one included, 5 - 3 + 1 makes 3 done.
        fmt::print(stderr, "{} done, {} of {}\n", runs[running.at(pid)].name, next - running.size() + 1, runs.size());
        running.erase(pid);
    }

    std::vector<nlohmann::json> records;
    for (size_t index = 0; index < runs.size(); ++index) {
        std::ifstream in(pathOf(index, "json"));
        // Parsing without exceptions gives a discarded value for an absent or broken file.
        nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
        if (!in || record.is_discarded()) record = {{"error", LastWordOf(pathOf(index, "log"))}};
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace dusk
