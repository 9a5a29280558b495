/*
 * Takes a line of text to a command and its result back to a JSON answer. Execute splits the line
 * into words, and Dispatch finds the definition by its one- or two-word name and calls it with the
 * remaining words as Arguments. Failures travel as exceptions: std::invalid_argument means misuse
 * and gains the usage text in Dispatch, and Execute turns what reaches it into an answer with "ok"
 * false. Require turns such an answer back into an exception, so a command can run other commands
 * and fail with them. The constructor loads the first scene and registers the commands.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Commands.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

// As a shell would: quotes and backslashes join, and a # at the start of a word ends the line.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    bool isInWord = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            isInWord = false;
            continue;
        }
        // Inside a word the sign is ordinary text, so a#b is one word, and so is a quoted "#b", as
        // the quote has already begun the word.
        if (!isInWord && c == '#') break;
        // The first character that is not a space opens a new word, even if it is a quote. That is
        // how "" yields an empty word instead of none.
        if (!std::exchange(isInWord, true)) words.emplace_back();

        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // Outside quotes a backslash takes the next character as it is. Between double quotes it
        // does so only before a double quote or another backslash, and between single quotes not
        // at all. At the end of the line it stands for itself.
        if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
            words.back() += line[++i];
        } else if (c == quote) {
            quote = 0;
        } else if (!quote && (c == '"' || c == '\'')) {
            quote = c;
        } else {
            words.back() += c;
        }
    }
    if (quote) throw std::invalid_argument("a quote is not closed");
    return words;
}

// Tells the second word of a name from an argument in a usage text. In "until scene NAME" the word
// scene passes, but "down|move|up" and "[city|airport" do not, because of their signs.
bool IsPlainWord(const std::string& word) {
    return std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// The other getters read their word through this one, so a missing argument without a fallback
// fails the same way for them.
const std::string& Arguments::Text(size_t index) const {
    if (index >= size()) throw std::invalid_argument("an argument is missing");
    return words_[index];
}

int Arguments::Int(size_t index, std::optional<int> fallback) const {
    // The fallback stands in for a missing word, not for a malformed one: with a fallback of 30,
    // no word gives 30, but "x" still throws.
    if (index >= size() && fallback) return *fallback;
    if (const auto value = ParseInt(Text(index))) return *value;
    throw std::invalid_argument(Text(index) + " is not a whole number");
}

float Arguments::Number(size_t index, std::optional<float> fallback) const {
    if (index >= size() && fallback) return *fallback;
    const std::string& word = Text(index);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "3s" is refused. The limit on the size also shuts out
    // infinity, and NaN, for which the comparison is false.
    const bool isSound = error == std::errc{} && end == word.data() + word.size() && std::abs(value) <= 1e7f;
    if (!isSound) throw std::invalid_argument(word + " is not a usable number");
    return value;
}

float Arguments::Seconds(size_t index, std::optional<float> fallback) const {
    const float seconds = Number(index, fallback);
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    return seconds;
}

int Arguments::Choice(size_t index, const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, Text(index));
    if (found != choices.end()) return int(found - choices.begin());
    throw std::invalid_argument(fmt::format("{} is not one of {}", Text(index), fmt::join(choices, ", ")));
}

Driver::Driver(const HeadlessOptions& options, const std::string& firstScene) : host_(options) {
    RegisterContent();
    Scenes::Load(firstScene);

    Define("state", [this](const Arguments&, Json& state) {
        state["scene"] = Scenes::CurrentName();
        state["timeScale"] = Time::scale;
        state["errors"] = Log::uncaughtCount;
        // The list is read when `state` runs, not when it is defined, so parts that are added by
        // the calls below, or later, are included.
        for (const auto& describe : stateParts_) describe(state);
    });
    DefineDataCommands(*this);
    DefineHostCommands(*this);
    DefineShellCommands(*this);
    DefineUiCommands(*this);
    DefinePlayCommands(*this);
}

// Derives the name and the argument limit from the usage. "until scene NAME [SECONDS]" has four
// words, two of them the name, so it takes at most two arguments. Optional ones count too, and too
// few are noticed only when the command asks for them. Defining a name again replaces the earlier
// command.
void Driver::Define(const std::string& usage, Command command) {
    const std::vector<std::string> words = SplitWords(usage);
    const size_t nameLength = words.size() > 1 && IsPlainWord(words[1]) ? 2 : 1;
    const std::string name = nameLength == 2 ? words[0] + " " + words[1] : words[0];
    commands_[name] = {usage, words.size() - nameLength, std::move(command)};
}

void Driver::DefineState(std::function<void(Json&)> describe) { stateParts_.push_back(std::move(describe)); }

void Driver::Dispatch(std::vector<std::string> words, Json& answer) {
    // A two-word name wins over a one-word name with the same start. The words must not be empty
    // here, which Execute sees to.
    const int nameLength = words.size() > 1 && commands_.contains(words[0] + " " + words[1]) ? 2 : 1;
    const auto found = commands_.find(nameLength == 2 ? words[0] + " " + words[1] : words[0]);
    if (found == commands_.end())
        throw std::invalid_argument(fmt::format("unknown command: {}", fmt::join(words, " ")));

    const Definition& definition = found->second;
    words.erase(words.begin(), words.begin() + nameLength);
    try {
        if (words.size() > definition.mostArguments) throw std::invalid_argument("too many arguments");
        definition.command(Arguments(std::move(words)), answer);
    } catch (const std::invalid_argument& error) {
        // The new type keeps an outer command from adding its own usage when this one was run
        // through Require.
        throw std::runtime_error(fmt::format("{} (usage: {})", error.what(), definition.usage));
    }
}

Json Driver::Execute(const std::string& line) {
    try {
        std::vector<std::string> words = SplitWords(line);
        // A blank line or a bare comment gives null, which Require skips, so that scripts may
        // contain both.
        if (words.empty()) return {};
        Json answer = {{"ok", true}};
        Dispatch(std::move(words), answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::Require(const std::string& lines) {
    Json last;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        Json answer = Execute(line);
        if (answer.is_null()) continue;
        if (answer["ok"] != true) throw std::runtime_error(Trim(line) + ": " + answer["error"].get<std::string>());
        last = std::move(answer);
    }
    return last;
}

// Runs the game while it waits. On failure the message names the current scene, which tells where
// the game got stuck.
void Driver::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (host_.RunUntil(condition, seconds)) return;
    throw std::runtime_error(
        fmt::format("waited {} s in vain for {}; the scene is {}", seconds, what, Scenes::CurrentName()));
}

}  // namespace dusk
