#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/Sandbox.h"

namespace dusk {

// The whole game in the test's own process, worked through the driver. No frame has run yet.
class GameTest : public testing::Test {
protected:
    explicit GameTest(HeadlessOptions options = {}, const std::string& firstScene = kFirstScene)
        : driver(sandbox.Adopt(std::move(options)), firstScene) {}

    // Runs driver commands, one a line, and gives the last answer. A failure ends the test.
    nlohmann::json Do(const std::string& commands) { return driver.Require(commands); }

    Sandbox sandbox;
    Driver driver;
    HeadlessHost& host = driver.host();
};

}  // namespace dusk
