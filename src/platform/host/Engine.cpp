#include "platform/host/Engine.h"

#include <malloc.h>

#include "platform/animation/Animation.h"
#include "platform/audio/Sound.h"
#include "platform/input/BackHandler.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavSurface.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Physics.h"
#include "platform/render/Image.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

namespace dusk {
namespace {

// The renderer keeps what it frees for its next frame; what the scene before held is given back once, here.
void HandBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void Engine::Step(float realDelta) {
    Time::Advance(realDelta);
    InputFeed::BeginFrame();
    Services::DeliverAnswers();

    const int generation = Scenes::Generation();
    Scenes::RunDueLoads();
    // What the scene before used, and this one does not, goes.
    if (Scenes::Generation() != generation) {
        Model::ForgetUnused();
        Image::ForgetUnused();
        HandBackFreedMemory();
    }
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
