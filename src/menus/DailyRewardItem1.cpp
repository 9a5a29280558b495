/*
 * Labels one day's reward and pays it into the player's data in memory, with a sound to match its
 * kind.
 */
#include "menus/DailyRewardItem1.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "shell/Audio1.h"

namespace dusk {

void DailyRewardItem1::Start() {
    // With 0 the label keeps the text it already has.
    if (m_val > 0) m_label->text = FormatAmount(m_val);
}

void DailyRewardItem1::Reward() const {
    switch (m_kind) {
        case kindEnum::cash:
            // The sum stops at the type's limit instead of overflowing.
            PersistentData::money = SaturatingAdd(PersistentData::money, m_val);
            return Audio1::PlayProgressBuy1();
        case kindEnum::gold:
            PersistentData::gold = SaturatingAdd(PersistentData::gold, m_val);
            return Audio1::PlayProgressBuy1();
        case kindEnum::grenade:
            PersistentData::ownedBombCount = SaturatingAdd(PersistentData::ownedBombCount, m_val);
            return Audio1::PlayProgressGun1();
        // m_val plays no part here: the weapon comes with its own m_basicAmmo.
        case kindEnum::Vector9: {
            const WeaponInfo* weapon = ItemManager::sellWeapons().At("arms@Vector");
            ItemManager::ownedWeapons->Add(weapon, weapon->m_basicAmmo);
            return Audio1::PlayProgressGun1();
        }
    }
}

}  // namespace dusk
