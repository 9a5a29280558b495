#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "platform/host/HeadlessHost.h"

namespace dusk {

// The words of a command after its name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t size() const { return words_.size(); }
    const std::string& Text(size_t index) const;
    int Int(size_t index, std::optional<int> fallback = {}) const;
    float Number(size_t index, std::optional<float> fallback = {}) const;
    float Seconds(size_t index, std::optional<float> fallback = {}) const;
    // The position of the word among the choices.
    int Choice(size_t index, const std::vector<std::string>& choices) const;

private:
    std::vector<std::string> words_;
};

// The whole game on the headless host, worked by one command a line. docs/driver.md lists the commands.
class Driver {
public:
    // It adds what it has to say to the answer, and fails by throwing.
    using Command = std::function<void(const Arguments& arguments, nlohmann::json& answer)>;

    explicit Driver(const HeadlessOptions& options, const std::string& firstScene = kFirstScene);

    HeadlessHost& host() { return host_; }

    // The usage is the name, of one or two words, and then the arguments: "until scene NAME [SECONDS]".
    void Define(const std::string& usage, Command command);
    // Adds to the answer of `state`.
    void DefineState(std::function<void(nlohmann::json& state)> describe);

    // {"ok": true, ...} or {"ok": false, "error": ...}; null for a line with no command.
    nlohmann::json Execute(const std::string& line);
    // Runs commands, one a line, and gives the last answer. Throws at the first failure.
    nlohmann::json Require(const std::string& lines);

    // Fails the command if the condition does not come to hold in time.
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = 30);

private:
    struct Definition {
        std::string usage;
        size_t mostArguments = 0;
        Command command;
    };

    void Dispatch(std::vector<std::string> words, nlohmann::json& answer);

    HeadlessHost host_;
    std::map<std::string, Definition> commands_;
    std::vector<std::function<void(nlohmann::json&)>> stateParts_;
};

}  // namespace dusk
