/*
 * Runs the game's driver as a child process and talks to it over two pipes, one command line out
 * and one JSON line back. Do goes through Try, which goes through Send. Stop closes the command
 * pipe and collects the exit status, and the destructor calls it unless Stop or Kill has already
 * run.
 */
#include "support/DriveProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/core/Strings.h"

namespace dusk {

// Looks beside the running test executable, so the working directory does not matter.
std::string BuiltFile(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

DriveProcess::DriveProcess(const std::string& dataDir, std::vector<std::string> options) {
    // Writing to a game that has gone then fails with an error instead of ending the test process.
    std::signal(SIGPIPE, SIG_IGN);
    options.insert(options.begin(), {BuiltFile("duskhold-drive"), "--data-dir", dataDir});
    // The extra element stays null and ends the argument list. The others point into the strings
    // of options, which must stay unchanged until the spawn.
    std::vector<char*> arguments(options.size() + 1);
    std::ranges::transform(options, arguments.begin(), [](std::string& option) { return option.data(); });

    int input[2], output[2];
    // Close-on-exec leaves the child only its copies on standard input and output. If it also
    // inherited the writing end of its own input, it would never see that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot start " + options[0]);
    // While the test held output[1] open, reading answers would never reach the end, even after
    // the game had exited.
    close(input[0]);
    close(output[1]);
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
}

DriveProcess::~DriveProcess() {
    if (!commands_) return;
    EXPECT_EQ(Stop(), 0) << "the game crashed, or logged an uncaught error";
}

void DriveProcess::Send(const std::string& command) {
    std::fprintf(commands_, "%s\n", command.c_str());
    std::fflush(commands_);
}

// Answers already in the pipe outlive the process, so they are counted after the kill. A line cut
// off before its newline does not count.
size_t DriveProcess::Kill() {
    kill(pid_, SIGKILL);
    size_t answered = 0;
    for (int c = 0; (c = std::fgetc(answers_)) != EOF;) answered += c == '\n';
    Stop();
    return answered;
}

nlohmann::json DriveProcess::Try(const std::string& command) {
    Send(command);
    std::string line;
    for (int c = 0; (c = std::fgetc(answers_)) != EOF && c != '\n';) line += char(c);
    return line.empty() ? nlohmann::json() : nlohmann::json::parse(line);
}

nlohmann::json DriveProcess::Do(const std::string& commands) {
    nlohmann::json answer;
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        answer = Try(line);
        if (answer.is_null() || answer["ok"] != true) throw std::runtime_error(line + " answered " + answer.dump());
    }
    return answer;
}

// Closing the input must come before the wait, as the game may be waiting for its next command.
// Death by a signal gives 128 plus its number, so SIGKILL gives 137.
int DriveProcess::Stop() {
    std::fclose(std::exchange(commands_, nullptr));
    int status = 0;
    waitpid(pid_, &status, 0);
    std::fclose(answers_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace dusk
