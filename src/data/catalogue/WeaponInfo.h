#pragma once

#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

// A weapon's definition, on the root of its template: base values, upgrade steps, and the level last applied.
class WeaponInfo : public Component {
public:
    enum class ProjectileTypeEnum { bullet = 0, grenade = 1, rocket = 2 };

    // One upgrade step: what it adds, and its price in either currency.
    struct LevelInfo {
        int m_damagePerShot = 0;
        int m_accuracy = 0;
        int m_speed = 0;
        int m_recoilControl = 0;
        int m_clip = 0;
        int m_gold = 0;
        int m_cash = 0;
    };

    void Wake() override { Init(); }
    void TakeOver(const Component& prototype) override { *this = dynamic_cast<const WeaponInfo&>(prototype); }

    // The name of its template.
    const std::string& modelKey() const { return object().name; }

    // The stats with the applied level.
    int damagePerShot() const { return m_damagePerShot + gained_.m_damagePerShot; }
    int accuracy() const { return m_accuracy + gained_.m_accuracy; }
    int speed() const { return m_speed + gained_.m_speed; }
    int recoilControl() const { return m_recoilControl + gained_.m_recoilControl; }
    int clip() const { return m_clip + gained_.m_clip; }
    // The damage figure that the shops show.
    int damageDisplay() const;

    int upgradeLevel() const { return upgradeLevel_; }
    // A level above the number of steps is stored, but leaves the stats as they were.
    void set_upgradeLevel(int level);
    // A copy at that level, for a preview. It belongs to no object.
    WeaponInfo GetUpLevelInfo(int level) const;

    // Derives the fire timing and the scatter from the stats.
    void Init();

    void ResetLevelInfos() { levelInfos.clear(); }
    void AddLevelInfo(const LevelInfo& step) { levelInfos.push_back(step); }

    int m_money = 0;
    int m_gold = 0;
    int m_AmmoMoney = 0;        // three magazines cost this times the clip
    int m_basicAmmo = 0;        // reserve rounds that come with the weapon
    int m_damagePerShot = 10;   // of all its projectiles together
    int m_accuracy = 30;        // 0 to 100
    int m_speed = 600;          // shots a minute
    int m_recoilControl = 30;   // 0 to 100
    int m_clip = 0;             // rounds
    int m_consecutiveShot = 0;  // most shots in one hold of the trigger; 0: no limit
    float m_waitForReload = 3;  // seconds
    float m_waitNextShot = 0;   // least seconds between shots
    float m_throwForce = 3.5f;  // the bomb's launch speed, metres a second
    float m_range = 100;        // metres
    int m_aimPointType = 0;     // the crosshair: 0 four arms, 1 a ring, 2 a launcher's sight
    ImagePtr m_WeaponImage;     // in the menus
    ImagePtr m_ImageWhite;      // on the HUD
    std::string m_lable;
    int m_sellableLevel = 0;  // the player level from which it sells for money
    int m_projectileCount = 1;
    float m_spreadAim = 0.02f;  // of each pellet, when there are several
    ProjectileTypeEnum m_projectileType = ProjectileTypeEnum::bullet;
    float m_upAimRate = 0;  // how much higher a squad member aims a grenade
    float m_explosionScale = 1;
    float m_explosionRadius = 10;  // metres
    bool m_sellable = false;       // set by the shop
    std::vector<LevelInfo> levelInfos;

    // Derived by Init.
    float m_decRecoilReturn = 0;     // how quickly the scatter settles after a shot
    float m_minShotRandomRange = 0;  // the scatter at rest
    float m_maxShotRandomRange = 0;  // the scatter just after a shot
    float m_timeBetweenBullets = 0;  // seconds in one firing slot
    int m_sameTimeShotCount = 0;     // shots in one firing slot

private:
    LevelInfo gained_;  // the increments of the applied steps, added up
    int upgradeLevel_ = 0;
};

}  // namespace dusk
