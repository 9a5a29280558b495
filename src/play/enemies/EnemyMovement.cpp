/*
 * Walks an enemy along its path as a small state machine. ProcMove wakes every 0.2 seconds, works
 * out the speed, and lets FollowPath take at most one step: set out, reach the first point, pass
 * the middle ones, turn to the end and arrive. Two flags steer it: m_isStop suspends the walk,
 * while m_isEndMove also keeps SetSpeed and a finished hit pause from setting it going again.
 */
#include "play/enemies/EnemyMovement.h"

#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scenes.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/PlayCamera.h"
#include "play/enemies/ScenePath.h"

namespace dusk {

void EnemyMovement::Wake() {
    m_nav = object().GetInChildren<NavAgent>();
    m_enemyAnim = object().GetInChildren<EnemyAnim>();
    m_enemyHealth = object().GetInChildren<EnemyHealth>();
}

void EnemyMovement::Start() {
    m_isStart = true;
    StartRoutine(ProcMove());
}

void EnemyMovement::StartMovement() {
    m_enemyAnim->StartWalkingAnim();
    // The agent's speed is still 0 here; ProcMove restores it on its next turn, now that m_isStop
    // is clear.
    m_isEndMove = m_isStop = false;
}

void EnemyMovement::StopMovement() {
    m_isEndMove = m_isStop = true;
    m_nav->speed = 0;
    m_enemyAnim->StopWalkingAnim();
}

void EnemyMovement::SetSpeed() {
    if (m_isEndMove) return;
    m_enemyAnim->SetAnimSpeed(m_currSpeed);
    m_nav->speed = m_currSpeed;
}

float EnemyMovement::pace() const {
    // Height is left out. An agent moving at 0.5 that means to go at 2 gives 0.25; a speed of 0
    // gives 0 rather than a division by zero.
    return m_currSpeed > 0 ? glm::length(Horizontal(m_nav->velocity())) / m_currSpeed : 0;
}

// Holds the enemy still after a hit. A later hit takes the pause over.
Routine EnemyMovement::ProcPauseMovement() {
    if (m_hitPauseWlakTime <= 0 || m_isEndMove) co_return;

    m_isStop = true;
    m_nav->speed = 0;
    // The time stamp marks the latest hit. With a pause of 0.7, hits at 0 and 0.5 let the enemy
    // walk again at 1.2, since the first pause finds the stamp changed and leaves.
    const float pausedAt = m_ProcStopMovementTime = Time::Now();
    co_await Seconds(m_hitPauseWlakTime);

    // One that has begun to strike meanwhile stays standing, or it would never walk again when pushed away.
    const bool takenOver = m_ProcStopMovementTime != pausedAt || m_isEndMove;
    if (takenOver || GamePlayManager::isGamePlayEnd || m_enemyHealth->m_isDead) co_return;
    SetSpeed();
    m_isStop = false;
}

std::shared_ptr<const WayPoints> EnemyMovement::GetTestWayPoint() {
    const Object* sceneInfo = Scenes::Find("SceneInfo");
    const Object* path = sceneInfo ? sceneInfo->Find("EnemyPonits/EnemyPoints0") : nullptr;
    return path ? path->Require<ScenePath>().wayPoints : nullptr;
}

Routine EnemyMovement::ProcMove() {
    co_await Seconds(0.02f);
    if (!m_wayPointsPrefab) {
        m_wayPointsPrefab = GetTestWayPoint();
        if (!m_wayPointsPrefab) co_return;
        // The same factor that EnemyManager::Spawn applies, with no phase or group rate.
        m_speedRate = 0.55f;
    }
    m_wayPoints = *m_wayPointsPrefab;

    const Object& goal = GamePlayManager::m_DefensePoint ? *GamePlayManager::m_DefensePoint : PlayCamera().object();
    const Vec3 defensePoint = goal.position();
    const float firstPointDistance = glm::length(Horizontal(m_wayPoints.m_firstPoint.position() - defensePoint));
    // A first point 8 away gives a speed-up distance of 5.2; one 20 away would give 13 and is held
    // to 10.
    const float speedUpDistance = std::min(0.65f * firstPointDistance, 10.0f);

    while (true) {
        co_await Seconds(0.2f);
        if (m_enemyHealth->m_isDead) co_return;
        if (GamePlayManager::isGamePlayEnd) continue;

        if (!m_isStop) {
            const bool isNear = glm::distance(object().position(), defensePoint) < speedUpDistance;
            m_currSpeed = m_basicSpeed * m_speedRate * (isNear && leg_ != Leg::setOut ? m_speedUpRate : 1);
            SetSpeed();
        }
        // On the last leg the path is followed even while standing, so an enemy paused by a hit at
        // the end point is still seen to arrive and stays stopped.
        if (!m_isStop || leg_ == Leg::toEndPoint) FollowPath();
    }
}

void EnemyMovement::FollowPath() {
    switch (leg_) {
        case Leg::setOut:
            m_nav->SetDestination(m_wayPoints.m_firstPoint.destination());
            leg_ = Leg::toFirstPoint;
            break;
        case Leg::toFirstPoint:
            if (HasReached(m_wayPoints.m_firstPoint)) leg_ = Leg::throughMiddle;
            break;
        case Leg::throughMiddle: FollowMiddlePoints(); break;
        case Leg::turnToEnd:
            m_nav->SetDestination(m_wayPoints.m_endPoint.position());
            leg_ = Leg::toEndPoint;
            break;
        case Leg::toEndPoint:
            // Only the point's own test counts here: an agent that has merely run out of route
            // does not end the walk.
            if (m_wayPoints.m_endPoint.Arrived(object().position())) StopMovement();
            break;
    }
}

void EnemyMovement::FollowMiddlePoints() {
    std::vector<WayPoint>& points = m_wayPoints.m_wayPoints;
    // nextMiddlePoint_ is one past the point being walked to, so the one before it must be reached
    // first. With no middle points the first call goes straight on to the end.
    if (nextMiddlePoint_ > 0 && !HasReached(points[nextMiddlePoint_ - 1])) return;
    if (nextMiddlePoint_ < points.size()) {
        m_nav->SetDestination(points[nextMiddlePoint_++].destination());
    } else {
        leg_ = Leg::turnToEnd;
    }
}

// A destination that was drawn inside an obstacle counts as reached from the nearest ground.
bool EnemyMovement::HasReached(WayPoint& point) const {
    return point.Arrived(object().position()) || m_nav->hasArrived();
}

}  // namespace dusk
