#include "platform/host/Engine.h"

#include "platform/audio/Sound.h"
#include "platform/input/BackHandler.h"
#include "platform/input/Input.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"

namespace dusk {

void Engine::Step(float realDelta) {
    Time::Advance(realDelta);
    InputFeed::BeginFrame();
    // service answers

    Scenes::RunDueLoads();
    Lifecycle::RunStarts();

    while (Time::NextPhysicsStep()) {
        Lifecycle::RunPhysicsSteps();
        // physics
        InputFeed::EndPhysicsStep();
    }

    // UI events
    BackHandler::Dispatch();

    Lifecycle::RunFrames();
    Routines::ResumeDue();
    // animation
    // navigation

    // particles

    Lifecycle::RunRedraws();
    Lifecycle::DestroyDue();
    Audio::Update(realDelta);
}

void Engine::Draw() {
    // the world

    // the UI
}

}  // namespace dusk
