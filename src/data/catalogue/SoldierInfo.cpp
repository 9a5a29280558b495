/*
 * Sums a soldier's upgrade steps into the increments that his stat getters add to the base values,
 * on the definition itself or on a copy for a preview.
 */
#include "data/catalogue/SoldierInfo.h"

namespace dusk {

// An instance keeps its own bones.
void SoldierInfo::TakeOver(const Component& prototype) {
    // The assignment below overwrites every field, so these two are saved before it and put back
    // after it.
    const Ref<Object> equipPoint = m_equipPoint;
    const Ref<Object> spine = m_spine;
    *this = dynamic_cast<const SoldierInfo&>(prototype);
    m_equipPoint = equipPoint;
    m_spine = spine;
}

void SoldierInfo::set_upgradeLevel(int level) {
    upgradeLevel_ = level;
    if (level > std::ssize(levelInfos)) return;

    gained_ = {};
    for (int i = 0; i < level; ++i) {
        gained_.m_mentality += levelInfos[i].m_mentality;
        gained_.m_skill += levelInfos[i].m_skill;
    }
}

SoldierInfo SoldierInfo::GetUpLevelInfo(int level) const {
    SoldierInfo copy = *this;
    copy.set_upgradeLevel(level);
    return copy;
}

}  // namespace dusk
