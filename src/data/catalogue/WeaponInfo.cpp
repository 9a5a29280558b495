/*
 * Turns a weapon's base values and upgrade steps into the numbers for firing and for the shops.
 * set_upgradeLevel sums the steps into gained_, which the stat getters add to the base, and only
 * then calls Init, which derives timing and scatter from those getters.
 */
#include "data/catalogue/WeaponInfo.h"

#include "platform/core/Numbers.h"

namespace dusk {
namespace {

// Faster guns fire several shots in each slot, so that their rate does not depend on the frame rate.
constexpr int kMostSlotsAMinute = 1500;

}  // namespace

int WeaponInfo::damageDisplay() const {
    float damage = static_cast<float>(damagePerShot());
    if (m_projectileCount >= 2) damage *= 0.8f;
    // Both factors can apply: a launcher with two projectiles shows 0.8 * 0.7 = 56% of its damage.
    if (m_projectileType != ProjectileTypeEnum::bullet) damage *= 0.7f;
    return Round(damage);
}

void WeaponInfo::set_upgradeLevel(int level) {
    upgradeLevel_ = level;
    if (level > std::ssize(levelInfos)) return;

    gained_ = {};
    for (int i = 0; i < level; ++i) {
        gained_.m_damagePerShot += levelInfos[i].m_damagePerShot;
        gained_.m_accuracy += levelInfos[i].m_accuracy;
        gained_.m_speed += levelInfos[i].m_speed;
        gained_.m_recoilControl += levelInfos[i].m_recoilControl;
        gained_.m_clip += levelInfos[i].m_clip;
    }
    Init();
}

WeaponInfo WeaponInfo::GetUpLevelInfo(int level) const {
    WeaponInfo copy = *this;
    copy.set_upgradeLevel(level);
    return copy;
}

void WeaponInfo::Init() {
    m_sameTimeShotCount = 1;
    m_timeBetweenBullets = 0;
    if (speed() > 1) {
        // Whole shots a second, except below one, where the exact rate serves.
        const int wholeShots = speed() / 60;
        const float shotsASecond = wholeShots < 1 ? static_cast<float>(speed()) / 60 : static_cast<float>(wholeShots);
        // The -1 keeps a speed of exactly 1500 at one shot a slot. At 2000, two shots a slot and
        // 33 whole shots a second give a slot of 2 / 33 = 0.061 seconds.
        m_sameTimeShotCount = (speed() - 1) / kMostSlotsAMinute + 1;
        m_timeBetweenBullets = 1 / shotsASecond * static_cast<float>(m_sameTimeShotCount);
    }

    const float recoil = static_cast<float>(100 - recoilControl());
    m_minShotRandomRange = static_cast<float>(100 - accuracy()) * 0.0001f;
    m_maxShotRandomRange = m_minShotRandomRange + recoil * 0.0003f;
    // The 0.3 keeps the divisor above zero at a recoil control of 100. The default of 30 gives 1 /
    // (0.7 + 0.3) = 1.
    m_decRecoilReturn = 1 / (recoil * 0.01f + 0.3f);
}

}  // namespace dusk
