#include "play/older/_EnemyMovement1.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

constexpr float kArrival = 0.1f;  // metres
constexpr float kChargeSpeed = 2.5f;

PathBox BoxOf(const Ref<Object>& object) {
    return {.position = object->position(), .sizeX = object->worldScale().x, .sizeZ = object->worldScale().z};
}

Vec3 NearestIn(const PathBox& box, Vec3 point) {
    const Vec3 half{box.sizeX / 2, INFINITY, box.sizeZ / 2};
    return glm::clamp(point, box.position - half, box.position + half);
}

}  // namespace

void _EnemyMovement1::Init() {
    body_ = object().Require<RigidBody>();
    boundaries_ = {BoxOf(Scenes::Find("EnemyBoundrayAreaLarge")), BoxOf(Scenes::Find("EnemyBoundrayArea"))};
    const auto pointIn = [this](const char* box) { return BoxOf(m_movePonits->Child(box)).RandomPoint(); };
    targets_ = {{pointIn("WayPoint1"), 1},
                {pointIn("WayPoint2"), 1},
                {pointIn("WayPoint3"), 1.5f},
                {GamePlayManager::m_DefensePoint->position(), kChargeSpeed}};
    if (!m_byDepth) StartRoutine(ProcMove());
}

Routine _EnemyMovement1::ProcMove() {
    while (!body_->isKinematic()) {
        Steer(targets_[target_].speed, m_deltaTime);
        co_await Seconds(m_deltaTime);
    }
}

void _EnemyMovement1::PhysicsStep() {
    constexpr float kSlowDepth = 15;  // metres from the defence point
    if (!m_byDepth || !body_ || body_->isKinematic()) return;
    const float depth = std::abs(object().position().z - targets_.back().destination.z);
    Steer(Lerp(kChargeSpeed, 1, depth / kSlowDepth), Time::kPhysicsStep);
}

void _EnemyMovement1::Steer(float speed, float interval) {
    if (GamePlayManager::isGamePlayEnd) {
        body_->SetKinematic(true);
        if (auto* animator = object().GetInChildren<Animator>()) animator->speed = 0;
        return;
    }
    KeepInside();

    const Vec3 way = Horizontal(targets_[target_].destination - object().position());
    const float distance = glm::length(way);
    const bool isCharging = target_ + 1 == targets_.size();
    if (distance < kArrival) {
        if (isCharging) {
            body_->velocity = {};
        } else {
            ++target_;
        }
        return;
    }

    // It slows for the last stretch, or it would step over so small a goal.
    const Vec3 wanted = Normalized(way) * std::min(speed, distance / m_deltaTime);
    body_->velocity =
        glm::mix(AroundAxis(kUp, isCharging ? Swerve(interval) : 0) * wanted, body_->velocity, m_smoothing);
    object().SetForward(body_->velocity);
}

float _EnemyMovement1::Swerve(float interval) {
    swerveTimeLeft_ -= interval;
    if (swerveTimeLeft_ <= 0) {
        swerveTimeLeft_ = 0.6f;
        swerve_ = Random::Float(10, 35) * (swerve_ > 0 ? -1.0f : 1.0f);
    }
    return swerve_;
}

void _EnemyMovement1::KeepInside() {
    Vec3 position = object().position();
    for (size_t i = 0; i < boundaries_.size(); ++i) {
        const Vec3 inside = NearestIn(boundaries_[i], position);
        if (i == enteredBoundaries_ && inside == position) ++enteredBoundaries_;
        if (i < enteredBoundaries_) position = inside;
    }
    object().SetPosition(position);
}

}  // namespace dusk
