#include "platform/navigation/NavSurface.h"

#include <DetourCrowd.h>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {
namespace {

// Steering is the dearest part of a frame, and walkers need no more of it than this. They glide between steps.
constexpr float kCrowdStep = 1.0f / 25;
constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 1;
constexpr float kPlacementReach = 4;
constexpr float kArrivalDistance = 0.25f;
constexpr float kToleratedOverlap = 0.08f;

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

dtCrowdAgentParams ParametersOf(const NavAgent& agent) {
    dtCrowdAgentParams parameters{};
    parameters.radius = agent.radius;
    parameters.height = agent.height;
    parameters.maxAcceleration = agent.acceleration;
    parameters.maxSpeed = agent.speed;
    parameters.collisionQueryRange = agent.radius * 2 + 1.8f;
    parameters.pathOptimizationRange = 15;
    if (agent.speed > 0) {
        parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    return parameters;
}

// Two that both stand must still be moved apart, or they would stay inside each other.
bool OverlapsAnotherStanding(dtCrowd& crowd, const dtCrowdAgent& walker) {
    return std::any_of(walker.neis, walker.neis + walker.nneis, [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = *crowd.getAgent(neighbour.idx);
        const float distance = std::sqrt(neighbour.dist);  // the crowd keeps it squared
        return other.params.maxSpeed <= 0 && walker.params.radius + other.params.radius - distance > kToleratedOverlap;
    });
}

}  // namespace

NavSurface::NavSurface(std::shared_ptr<const NavMesh> mesh)
    : Component(Order::kPlatform), mesh_(std::move(mesh)), crowd_(std::make_unique<dtCrowd>()) {
    if (!crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_->mesh_.get())) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1.5f;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

NavSurface::~NavSurface() = default;

void NavSurface::Enable() { ActiveSet<NavSurface>::Add(this); }

void NavSurface::Disable() {
    ActiveSet<NavSurface>::Remove(this);
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        if (agent->surface_ == this) Dismiss(*agent);
    }
}

void NavSurface::MoveAgents() {
    const auto& surfaces = ActiveSet<NavSurface>::All();
    if (!surfaces.empty() && Time::Delta() > 0) surfaces.front()->Advance(Time::Delta());
}

void NavSurface::Advance(float delta) {
    for (unstepped_ += delta; unstepped_ >= kCrowdStep; unstepped_ -= kCrowdStep) StepCrowd();
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        if (agent->surface_) agent->Follow(unstepped_ / kCrowdStep, delta);
    }
}

void NavSurface::StepCrowd() {
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        if (!agent->surface_) Admit(*agent);
        if (agent->surface_) BeginStep(*agent);
    }
    crowd_->update(kCrowdStep, nullptr);
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        if (agent->surface_) EndStep(*agent);
    }
}

void NavSurface::Admit(NavAgent& agent) {
    const std::optional<Vec3> ground = mesh_->Nearest(agent.object().position(), kPlacementReach);
    if (!ground) return;
    const dtCrowdAgentParams parameters = ParametersOf(agent);
    agent.slot_ = crowd_->addAgent(&ground->x, &parameters);
    if (agent.slot_ < 0) return;
    agent.surface_ = this;
    agent.stepEnd_ = *ground;
    agent.isDestinationNew_ = agent.destination_.has_value();
}

void NavSurface::Dismiss(NavAgent& agent) {
    crowd_->removeAgent(agent.slot_);
    agent.surface_ = nullptr;
}

void NavSurface::BeginStep(NavAgent& agent) {
    const dtCrowdAgentParams parameters = ParametersOf(agent);
    crowd_->updateAgentParameters(agent.slot_, &parameters);
    if (agent.speed <= 0) std::fill_n(crowd_->getEditableAgent(agent.slot_)->vel, 3, 0.0f);
    if (!std::exchange(agent.isDestinationNew_, false)) return;

    const Vec3 reach(kPlacementReach);
    dtPolyRef polygon = 0;
    Vec3 target;
    crowd_->getNavMeshQuery()->findNearestPoly(&agent.destination_->x, &reach.x, crowd_->getFilter(0), &polygon,
                                               &target.x);
    if (!crowd_->requestMoveTarget(agent.slot_, polygon, &target.x)) crowd_->resetMoveTarget(agent.slot_);
}

void NavSurface::EndStep(NavAgent& agent) {
    dtCrowdAgent& walker = *crowd_->getEditableAgent(agent.slot_);
    agent.stepStart_ = agent.stepEnd_;
    if (agent.speed <= 0 && !OverlapsAnotherStanding(*crowd_, walker)) {
        // The crowd shoves everyone alike; a standing walker would slide.
        walker.corridor.movePosition(&agent.stepStart_.x, mesh_->query_.get(), crowd_->getFilter(0));
        std::copy_n(&agent.stepStart_.x, 3, walker.npos);
    }
    agent.stepEnd_ = ToVec3(walker.npos);
    agent.velocity_ = (agent.stepEnd_ - agent.stepStart_) / kCrowdStep;

    const float distanceLeft = glm::length(Horizontal(ToVec3(walker.corridor.getTarget()) - agent.stepEnd_));
    const bool hasNoWay =
        walker.targetState == DT_CROWDAGENT_TARGET_NONE || walker.targetState == DT_CROWDAGENT_TARGET_FAILED;
    const bool isThere = walker.targetState == DT_CROWDAGENT_TARGET_VALID && distanceLeft < kArrivalDistance;
    agent.hasArrived_ = agent.destination_ && (isThere || hasNoWay);
}

}  // namespace dusk
