#pragma once

#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

// A squad member's definition, on the root of his template: base values, upgrade steps, and the level last applied.
class SoldierInfo : public Component {
public:
    // One upgrade step: what it adds, and its price in either currency.
    struct LevelInfo {
        int m_mentality = 0;
        int m_skill = 0;
        int m_gold = 0;
        int m_cash = 0;
    };

    void TakeOver(const Component& prototype) override;

    // The name of its template.
    const std::string& soldierKey() const { return object().name; }

    // The stats with the applied level.
    int mentality() const { return m_mentality + gained_.m_mentality; }
    int skill() const { return m_skill + gained_.m_skill; }

    int upgradeLevel() const { return upgradeLevel_; }
    // A level above the number of steps is stored, but leaves the stats as they were.
    void set_upgradeLevel(int level);
    // A copy at that level, for a preview. It belongs to no object.
    SoldierInfo GetUpLevelInfo(int level) const;

    void ResetLevelInfos() { levelInfos.clear(); }
    void AddLevelInfo(const LevelInfo& step) { levelInfos.push_back(step); }

    int m_xp = 0;
    int m_mentality = 50;  // 0 to 100: the choice of target
    int m_skill = 50;      // 0 to 100: the aim
    int m_money = 0;
    int m_gold = 0;
    std::string m_basicWeaponName;  // the model that he carries when given none
    ImagePtr m_soldierImage;        // in the menus
    ImagePtr m_soldierImage1;       // on the HUD
    Ref<Object> m_equipPoint;       // where his gun is attached
    Ref<Object> m_spine;            // the bone that turns when he aims
    std::string m_label;
    int m_sellableLevel = 0;  // the player level from which he joins for money
    bool m_sellable = false;  // set by the shop
    std::vector<LevelInfo> levelInfos;

private:
    LevelInfo gained_;  // the increments of the applied steps, added up
    int upgradeLevel_ = 0;
};

}  // namespace dusk
