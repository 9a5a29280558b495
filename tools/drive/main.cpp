/*
 * Runs the game from the command line without a window. The options become a HeadlessOptions, on
 * which one Driver is built, and Serve then feeds it lines from a script or standard input and
 * prints what it answers. A script ends at its first failed command, while standard input carries
 * on after one. The exit code is 0 only if Serve was not stopped by a failure and the log counted
 * no uncaught error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace {

using namespace dusk;

// Whatever cannot be read as a number becomes 0, so the range check catches it along with sizes
// out of range. "1280" alone has no cross and gives 1280 by 0, which is refused.
void ParseSize(const std::string& size, HeadlessOptions& options) {
    const size_t cross = size.find('x');
    options.width = ParseInt(size.substr(0, cross)).value_or(0);
    options.height = cross == std::string::npos ? 0 : ParseInt(size.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < 16 || std::max(options.width, options.height) > 8192) {
        throw FatalError("--size must be WIDTHxHEIGHT, each from 16 to 8192, not " + size);
    }
}

// False if it stopped at a failure.
bool Serve(Driver& driver, std::istream& input, bool stopAtFailure) {
    // Quitting is tested before the read, so that a command that ends the game does not leave the
    // program waiting for one more line.
    for (std::string line; !Process::isQuitting && std::getline(input, line);) {
        const nlohmann::json answer = driver.Execute(line);
        if (answer.is_null()) continue;
        // With replace, text that is not valid UTF-8 is written with substitute characters, where
        // dump would otherwise throw. The flush in endl matters to a program that waits for each
        // answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        if (stopAtFailure && answer["ok"] != true) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    HeadlessOptions options;
    std::string size = "1280x720", language = "en", input = "touch", scene = kFirstScene, script;

    CLI::App app("Plays Duskhold with no window: one command a line in, one line of JSON out.");
    app.add_option("--data-dir", options.dataDir, "Where saves and preferences live")->required();
    app.add_option("--settings", options.settingsFile, "JSON merged over assets/settings.json");
    app.add_option("--seed", options.seed, "Seeds the game's draws")->capture_default_str();
    app.add_option("--size", size, "The screen, as WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--clock", options.clock, "Local time at the start, as \"yyyy-MM-dd HH:mm:ss\"");
    app.add_option("--language", language, "The system language")->check(CLI::IsMember({"en", "ko"}));
    app.add_option("--device-model", options.deviceModel, "The device model that the game is told");
    app.add_option("--input", input, "The phone, or the phone test mode")->check(CLI::IsMember({"touch", "mouse"}));
    app.add_option("--scene", scene, "The scene opened first")->capture_default_str();
    app.add_option("--log", options.logFile, "Write the log here, and only its warnings and errors to standard error");
    app.add_option("script", script, "A file of commands; standard input if none")->check(CLI::ExistingFile);
    // The macro returns from main by itself after --help or a bad option, so no game is started
    // then.
    CLI11_PARSE(app, argc, argv);

    ParseSize(size, options);
    options.language = language == "ko" ? SystemLanguage::korean : SystemLanguage::english;
    options.inputMode = input == "mouse" ? InputMode::mouse : InputMode::touch;

    Driver driver(options, scene);
    std::ifstream file(script);
    const bool isComplete = script.empty() ? Serve(driver, std::cin, false) : Serve(driver, file, true);
    return isComplete && Log::uncaughtCount == 0 ? 0 : 1;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-drive: ") + error.what());
    return 1;
}
