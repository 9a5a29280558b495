/*
 * Answers which enemy kinds a map's spawn-point groups admit and hands out the set of groups for a
 * point type. A kind is judged path by path: one suitable path admits it to a group, and one such
 * group admits it to the map.
 */
#include "data/phases/SceneInfo.h"

#include <algorithm>

namespace dusk {
namespace {

const SceneInfo::Groups& FullOrBasicGroups(const SceneInfo& map, PointType pointType) {
    return pointType == PointType::full ? map.m_enemyPointFullGroups : map.m_enemyPointBasicGroups;
}

}  // namespace

// A group without paths counts as excluding dogs, and likewise giants.
bool SceneInfo::EnemyPointGroup::isExcludeDog() const { return std::ranges::none_of(wayPoints, &WayPoints::m_isDog); }

bool SceneInfo::EnemyPointGroup::isExcludeGiant() const {
    return std::ranges::none_of(wayPoints, &WayPoints::m_isGiant);
}

bool SceneInfo::IsDog(PointType pointType) const {
    // With no groups at all, all_of is true and the answer is false.
    return !std::ranges::all_of(FullOrBasicGroups(*this, pointType), &EnemyPointGroup::isExcludeDog);
}

bool SceneInfo::IsGiant(PointType pointType) const {
    return !std::ranges::all_of(FullOrBasicGroups(*this, pointType), &EnemyPointGroup::isExcludeGiant);
}

SceneInfo::Groups SceneInfo::GroupsOf(PointType pointType) const {
    switch (pointType) {
        case PointType::basics: return m_enemyPointBasicGroups;
        case PointType::shorts: return m_enemyPointShortGroups1;
        case PointType::longs: return m_enemyPointLongGroups1;
        case PointType::shorts_longs: return JoinEnemyPointGroup(m_enemyPointShortGroups1, m_enemyPointLongGroups1);
        default: return m_enemyPointFullGroups;
    }
}

SceneInfo::Groups SceneInfo::JoinEnemyPointGroup(const Groups& groups1, const Groups& groups2) {
    Groups joined;
    for (size_t i = 0; i < groups1.size(); ++i) {
        // Copies the group, so adding paths leaves the map's own groups unchanged.
        const auto group = std::make_shared<EnemyPointGroup>(*groups1[i]);
        // at() throws when groups2 is shorter; its surplus groups are ignored.
        std::ranges::copy(groups2.at(i)->wayPoints, std::back_inserter(group->wayPoints));
        joined.push_back(group);
    }
    return joined;
}

}  // namespace dusk
