#pragma once

#include <string>

#include "platform/host/HeadlessHost.h"

namespace dusk {

// A new empty folder, removed afterwards.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The data folder of a game that runs in the test's own process. Fails the test if the game logs an uncaught error.
class Sandbox : public TempDir {
public:
    Sandbox();
    ~Sandbox();

    HeadlessOptions Adopt(HeadlessOptions options) const;

    int expectedErrors = 0;
};

}  // namespace dusk
