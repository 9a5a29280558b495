#pragma once

#include <memory>

#include "data/phases/WayPoints.h"
#include "platform/scene/Component.h"

namespace dusk {

class EnemyAnim;
class EnemyHealth;
class NavAgent;

// Walks an enemy through the boxes of its path to the defence point.
class EnemyMovement : public Component {
public:
    float m_basicSpeed = 1;           // metres a second, before the rates
    float m_speedUpRate = 1.9f;       // near the defence point
    float m_hitPauseWlakTime = 0.7f;  // seconds; 0 or less: hits never stop it

    // From the spawner. With no path it takes the scene's test path, or else stays where it is.
    float m_speedRate = 1;
    std::shared_ptr<const WayPoints> m_wayPointsPrefab;

    WayPoints m_wayPoints;  // its own copy, with destinations of its own
    float m_currSpeed = 0;
    bool m_isStop = false;     // standing: after a hit, or because the walk has ended
    bool m_isEndMove = false;  // striking, or at the end of the path
    bool m_isStart = false;

    void Wake() override;
    void Start() override;

    void StartMovement();
    void StopMovement();
    void SetSpeed();
    Routine ProcPauseMovement();

    // How fast it really moves, as a share of how fast it means to.
    float pace() const;

private:
    enum class Leg { setOut, toFirstPoint, throughMiddle, turnToEnd, toEndPoint };

    static std::shared_ptr<const WayPoints> GetTestWayPoint();
    Routine ProcMove();
    void FollowPath();
    void FollowMiddlePoints();
    bool HasReached(WayPoint& point) const;

    Ref<NavAgent> m_nav;
    Ref<EnemyAnim> m_enemyAnim;
    Ref<EnemyHealth> m_enemyHealth;
    float m_ProcStopMovementTime = 0;
    Leg leg_ = Leg::setOut;
    size_t nextMiddlePoint_ = 0;
};

}  // namespace dusk
