#pragma once

#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "platform/scene/Scenes.h"
#include "support/Sandbox.h"

namespace dusk {

// The platform on the headless host, with an empty scene and none of the game's content.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(HeadlessOptions options = {}) : host(sandbox.Adopt(std::move(options))) {}

    // Builds a tree at the top of the scene, and wakes it.
    static Object& Build(const Builder& build) { return Scenes::CurrentRoot().AddChild("Test", build); }

    Sandbox sandbox;
    HeadlessHost host;
};

}  // namespace dusk
