#include "platform/host/Engine.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Sound.h"
#include "platform/input/BackHandler.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavSurface.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

namespace dusk {

void Engine::Step(float realDelta) {
    Time::Advance(realDelta);
    InputFeed::BeginFrame();
    Services::DeliverAnswers();

    Scenes::RunDueLoads();
    Lifecycle::RunStarts();

    while (Time::NextPhysicsStep()) {
        Lifecycle::RunPhysicsSteps();
        Physics::Step();
        InputFeed::EndPhysicsStep();
    }
    Physics::Interpolate();

    Ui::RouteInput();
    BackHandler::Dispatch();

    Lifecycle::RunFrames();
    Routines::ResumeDue();
    Animation::Advance();
    NavSurface::MoveAgents();

    Particles::StepAll(Time::Delta());

    Lifecycle::RunRedraws();
    Lifecycle::DestroyDue();
    Audio::Update(realDelta);
}

void Engine::Draw() {
    Animation::PoseAll();
    DrawWorld();

    Ui::Draw();
}

}  // namespace dusk
