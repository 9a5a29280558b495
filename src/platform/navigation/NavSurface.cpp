/*
 * Steers the walkers of a scene over its baked mesh with Detour's crowd, in fixed steps of 1/25 s
 * whatever the frame rate. MoveAgents hands the frame's time to the first active surface, which
 * runs the steps that are due and then lets its agents follow the result. In a step, newcomers are
 * admitted, settings and destinations go to the crowd, the crowd moves, and its positions are
 * corrected for overlap before they are written back. An agent's surface_ and slot_ tie it to the
 * crowd from Admit to Dismiss, and stepEnd_ carries its position from one step to the next.
 */
#include "platform/navigation/NavSurface.h"

#include <DetourCrowd.h>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {
namespace {

// Steering is the dearest part of a frame, and walkers need no more of it than this. They glide between steps.
constexpr float kCrowdStep = 1.0f / 25;
constexpr int kMaxAgents = 256;
constexpr float kUsualRadius = 0.35f;  // sizes the cells in which neighbours are looked for
// Metres, both for putting an agent on the mesh and for finding the ground near its destination.
constexpr float kPlacementReach = 4;
constexpr float kArrivalDistance = 0.25f;
// Two walkers of radius 0.35 are pushed apart only when nearer than 0.65 m, not 0.7.
constexpr float kToleratedOverlap = 0.05f;
constexpr float kPatience = 0.4f;  // seconds
constexpr float kShoveTime = 1.5f;
constexpr float kQueueLength = 5;      // metres
// With 25 steps a second, one neighbour can push at 3.75 m/s at most.
constexpr float kLongestPush = 0.15f;  // metres a step

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

// One who stands gets no flags at all. One who shoves gives up avoidance and keeps a query range
// of zero, so the crowd finds it no neighbours to yield to and KeepApart alone holds it off the
// others. Any other walker of radius 0.35 looks 1.7 m around.
dtCrowdAgentParams ParametersOf(const NavAgent& agent, bool isShoving) {
    dtCrowdAgentParams parameters{};
    parameters.radius = agent.radius;
    parameters.height = agent.height;
    parameters.maxAcceleration = agent.acceleration;
    parameters.maxSpeed = agent.speed;
    parameters.pathOptimizationRange = 15;
    if (agent.speed > 0) parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
    if (agent.speed > 0 && !isShoving) {
        parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        parameters.collisionQueryRange = agent.radius * 2 + 1;
    }
    return parameters;
}

}  // namespace

// The crowd keeps a bare pointer into the mesh, so mesh_ is declared before crowd_ and is
// destroyed after it.
NavSurface::NavSurface(std::shared_ptr<const NavMesh> mesh)
    : Component(Order::kPlatform), mesh_(std::move(mesh)), crowd_(std::make_unique<dtCrowd>()) {
    if (!crowd_->init(kMaxAgents, kUsualRadius, mesh_->mesh_.get())) throw std::bad_alloc();
    // Set 0 is the one that agents use, because ParametersOf leaves their avoidance type at zero.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1.5f;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

// Defined here because dtCrowd is an incomplete type in the header.
NavSurface::~NavSurface() = default;

void NavSurface::Enable() { ActiveSet<NavSurface>::Add(this); }

// Agents are let go here, so that none keeps a slot in a crowd that is no longer stepped. With
// surface_ null they can be admitted again by whichever surface steps next.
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

// The remainder is carried over and tells agents how far they are between two steps. A frame of
// 0.1 s from zero runs two steps and leaves 0.02 s, so Follow gets 0.5.
void NavSurface::Advance(float delta) {
    for (unstepped_ += delta; unstepped_ >= kCrowdStep; unstepped_ -= kCrowdStep) StepCrowd();
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        if (agent->surface_) agent->Follow(unstepped_ / kCrowdStep, delta);
    }
}

void NavSurface::StepCrowd() {
    std::vector<NavAgent*> agents;
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) {
        // Tried again at every step, so an agent that starts too far from the mesh joins once it
        // is within reach.
        if (!agent->surface_) Admit(*agent);
        if (agent->surface_) agents.push_back(agent);
    }
    for (NavAgent* agent : agents) {
        DecideOnShoving(*agent, agents);
        BeginStep(*agent);
    }
    crowd_->update(kCrowdStep, nullptr);
    for (NavAgent* agent : agents) {
        agent->stepStart_ = agent->stepEnd_;
        // The library shoves everyone alike, which would make one who stands slide.
        if (agent->speed > 0) agent->stepEnd_ = ToVec3(crowd_->getAgent(agent->slot_)->npos);
    }
    // It also heeds only a few neighbours, and in a dense crowd not always the nearest.
    for (size_t one = 0; one < agents.size(); ++one) {
        // Takes each pair once, with the earlier agent as `other`. Pushes add up in stepEnd_, so
        // later pairs see the earlier corrections.
        for (size_t other = 0; other < one; ++other) KeepApart(*agents[one], *agents[other]);
    }
    for (NavAgent* agent : agents) EndStep(*agent);
}

// Walkers who all wait for each other would block a gateway for good, so one who is held up shoves through.
// Not so near anyone who stands: that is a queue, and shoving would only squeeze it.
void NavSurface::DecideOnShoving(NavAgent& agent, const std::vector<NavAgent*>& agents) {
    // The agent is in the list too, so one without speed matches itself and never shoves.
    const auto standsNear = [&](const NavAgent* other) {
        return other->speed <= 0 && glm::distance(other->stepEnd_, agent.stepEnd_) < kQueueLength;
    };
    const bool isHeldUp = glm::length(agent.velocity_) < 0.5f * agent.speed && !agent.hasArrived_;
    agent.heldUpFor_ = isHeldUp ? agent.heldUpFor_ + kCrowdStep : 0;
    // While it is still held up the full 1.5 s is granted anew at each step, so it goes on shoving
    // for that long after it gets moving. Otherwise the time runs down past zero, and only its
    // sign matters.
    agent.shovesFor_ = agent.heldUpFor_ > kPatience ? kShoveTime : agent.shovesFor_ - kCrowdStep;
    if (agent.shovesFor_ > 0 && std::ranges::any_of(agents, standsNear)) agent.shovesFor_ = agent.heldUpFor_ = 0;
}

// `other` has been in the crowd for longer, and so has the right of way when it shoves.
void NavSurface::KeepApart(NavAgent& one, NavAgent& other) {
    const Vec3 offset = one.stepEnd_ - other.stepEnd_;
    const float room = one.radius + other.radius - kToleratedOverlap;
    const Vec3 sideways = Horizontal(offset);
    // The height check keeps people on different floors from pushing each other.
    if (glm::dot(sideways, sideways) >= room * room || std::abs(offset.y) > one.height) return;

    const float distance = glm::length(sideways);
    // Two on the very same spot have no direction between them, so they part along kRight.
    const Vec3 push = (distance > 0 ? sideways / distance : kRight) * std::min(room - distance, kLongestPush);
    float share = other.shovesFor_ > 0 ? 1 : 0.5f;
    // `share` is the part of the push that `one` takes. At 0.6 m with room for 0.65, two ordinary
    // walkers move 0.025 m each. If just one of them walks, it takes the whole push, whoever is
    // shoving.
    if ((one.speed > 0) != (other.speed > 0)) share = one.speed > 0 ? 1 : 0;
    one.stepEnd_ += push * share;
    other.stepEnd_ -= push * (1 - share);
}

// When there is no ground near or the crowd is full, surface_ stays null and StepCrowd asks again.
// A destination given before admission is marked new, so that the next BeginStep requests its
// route.
void NavSurface::Admit(NavAgent& agent) {
    const std::optional<Vec3> ground = mesh_->Nearest(agent.object().position(), kPlacementReach);
    if (!ground) return;
    const dtCrowdAgentParams parameters = ParametersOf(agent, false);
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
    const dtCrowdAgentParams parameters = ParametersOf(agent, agent.shovesFor_ > 0);
    crowd_->updateAgentParameters(agent.slot_, &parameters);
    // The crowd steers others by their neighbours' velocities, so one who stands must not show a
    // leftover one.
    if (agent.speed <= 0) std::fill_n(crowd_->getEditableAgent(agent.slot_)->vel, 3, 0.0f);
    // A route is requested once for each new destination. The flag may be set only while
    // destination_ holds a value, since it is dereferenced below.
    if (!std::exchange(agent.isDestinationNew_, false)) return;

    const Vec3 reach(kPlacementReach);
    dtPolyRef polygon = 0;
    Vec3 target;
    crowd_->getNavMeshQuery()->findNearestPoly(&agent.destination_->x, &reach.x, crowd_->getFilter(0), &polygon,
                                               &target.x);
    // Without a polygon near the destination the request is refused. The old route is then dropped
    // too, and EndStep reports the agent as arrived.
    if (!crowd_->requestMoveTarget(agent.slot_, polygon, &target.x)) crowd_->resetMoveTarget(agent.slot_);
}

void NavSurface::EndStep(NavAgent& agent) {
    dtCrowdAgent& walker = *crowd_->getEditableAgent(agent.slot_);
    if (agent.stepEnd_ != ToVec3(walker.npos)) {
        // Moving through the corridor keeps a push on the walkable surface. The position it really
        // reached is read back and given to the crowd, so both begin the next step from the same
        // place.
        walker.corridor.movePosition(&agent.stepEnd_.x, mesh_->query_.get(), crowd_->getFilter(0));
        agent.stepEnd_ = ToVec3(walker.corridor.getPos());
        std::copy_n(&agent.stepEnd_.x, 3, walker.npos);
    }
    // Taken from the distance really covered, pushes included, which is what DecideOnShoving
    // measures against the wanted speed.
    agent.velocity_ = (agent.stepEnd_ - agent.stepStart_) / kCrowdStep;
    // Being jostled backward is no reason to turn round.
    agent.heading_ = glm::mix(agent.velocity_, ToVec3(walker.dvel), 0.5f);

    const float distanceLeft = glm::length(Horizontal(ToVec3(walker.corridor.getTarget()) - agent.stepEnd_));
    const bool hasNoWay =
        walker.targetState == DT_CROWDAGENT_TARGET_NONE || walker.targetState == DT_CROWDAGENT_TARGET_FAILED;
    const bool isThere = walker.targetState == DT_CROWDAGENT_TARGET_VALID && distanceLeft < kArrivalDistance;
    // Having no way counts as arrival, so the agent neither waits for ever nor is taken for held
    // up. While a route is still being worked out it has not arrived.
    agent.hasArrived_ = agent.destination_ && (isThere || hasNoWay);
}

}  // namespace dusk
