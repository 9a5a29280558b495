/*
 * Gives a test a uniquely named temporary folder and deletes it afterwards, and lets a process
 * hold only one game in its lifetime.
 */
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace dusk {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "duskhold-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ignored);
}

Sandbox::Sandbox() {
    static bool isUsed = false;
    if (std::exchange(isUsed, true)) throw std::logic_error("one game to a process: run the tests through ctest");
}

Sandbox::~Sandbox() { EXPECT_EQ(Log::uncaughtCount, expectedErrors) << "uncaught errors; see the log above"; }

HeadlessOptions Sandbox::Adopt(HeadlessOptions options) const {
    options.dataDir = path();
    // A clock chosen by the test wins.
    if (options.clock.empty()) options.clock = "2026-03-10 12:00:00";
    return options;
}

}  // namespace dusk
