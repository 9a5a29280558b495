#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/phases/WayPoints.h"

namespace dusk {

// Which of a map's sets of spawn-point groups a phase draws on. Its public name is PhaseInfo::PointTypeEnum.
enum class PointType { none = -1, full = 0, basics = 1, shorts = 11, longs = 12, shorts_longs = 21 };

// What the phase generator knows of one map, without loading it.
class SceneInfo {
public:
    // The paths that one spawn point of a wave uses.
    struct EnemyPointGroup {
        bool isExcludeDog() const;
        bool isExcludeGiant() const;
        bool isExcludeBig() const { return false; }
        bool isExcludeFast() const { return false; }

        std::vector<std::shared_ptr<const WayPoints>> wayPoints;
    };
    using GroupPtr = std::shared_ptr<const EnemyPointGroup>;
    using Groups = std::vector<GroupPtr>;

    // Whether any group admits the kind. Every point type but `full` is answered by the basic groups.
    bool IsDog(PointType pointType) const;
    bool IsGiant(PointType pointType) const;

    Groups GroupsOf(PointType pointType) const;

    // Group i has the paths of groups1[i], then those of groups2[i]. groups2 must not be the shorter.
    static Groups JoinEnemyPointGroup(const Groups& groups1, const Groups& groups2);

    std::string m_name;                 // the map's name, with or without a leading "SceneInfo_"
    std::vector<Vec3> m_soldierPoints;  // where the player and the squad stand
    Groups m_enemyPointBasicGroups;
    Groups m_enemyPointFullGroups;
    Groups m_enemyPointShortGroups1;
    Groups m_enemyPointLongGroups1;
};

}  // namespace dusk
