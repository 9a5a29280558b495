#pragma once

#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dusk {

// duskhold-drive as a process of its own. A second one on the same folder is a restart of the game.
// It fails the test unless it has been stopped by hand or ends with no uncaught error.
class DriveProcess {
public:
    explicit DriveProcess(const std::string& dataDir, std::vector<std::string> options = {});
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    // One command's answer, whether it succeeded or not; null if the process has gone.
    nlohmann::json Try(const std::string& command);
    // Runs commands, one a line, and gives the last answer. A failure ends the test.
    nlohmann::json Do(const std::string& commands);

    // Does not wait for the answer.
    void Send(const std::string& command);
    // As a power cut would. Gives how many of the commands sent it had answered.
    size_t Kill();

    // Ends its input, and gives the exit status.
    int Stop();

private:
    pid_t pid_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

// The path of one of the built executables.
std::string BuiltFile(const std::string& name);

}  // namespace dusk
