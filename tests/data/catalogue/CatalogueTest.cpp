#include "../DataTest.h"
#include "drive/Bot.h"
#include "platform/scene/Template.h"

namespace dusk {
namespace {

TEST(WeaponInfo, ALevelIsTheBasePlusItsFirstSteps) {
    WeaponInfo gun;
    gun.m_damagePerShot = 20;
    gun.levelInfos = {{.m_damagePerShot = 5}, {.m_damagePerShot = 8}};
    for (const auto& [level, damage] : {std::pair{2, 33}, {1, 25}, {3, 25}, {-1, 20}}) {
        gun.set_upgradeLevel(level);
        EXPECT_EQ(gun.GetUpLevelInfo(2).damagePerShot(), 33);
        EXPECT_EQ(gun.damagePerShot(), damage);
        EXPECT_EQ(gun.upgradeLevel(), level);
    }
}

TEST(WeaponInfo, DerivesTimingScatterAndDisplayDamage) {
    WeaponInfo gun;
    for (const auto& [speed, shots, slot] :
         {std::tuple{650, 1, 0.1f}, {1500, 1, 0.04f}, {1501, 2, 0.08f}, {30, 1, 2.f}, {1, 1, 0.f}}) {
        gun.m_speed = speed;
        gun.Init();
        EXPECT_EQ(gun.m_sameTimeShotCount, shots) << speed;
        EXPECT_FLOAT_EQ(gun.m_timeBetweenBullets, slot) << speed;
    }
    EXPECT_FLOAT_EQ(gun.m_minShotRandomRange, 0.007f);
    EXPECT_FLOAT_EQ(gun.m_maxShotRandomRange, 0.028f);
    EXPECT_FLOAT_EQ(gun.m_decRecoilReturn, 1);

    gun.m_projectileType = WeaponInfo::ProjectileTypeEnum::grenade;
    for (const auto& [damage, shown] : {std::pair{15, 10}, {25, 18}, {35, 24}, {45, 32}}) {
        gun.m_damagePerShot = damage;
        EXPECT_EQ(gun.damageDisplay(), shown);
    }
}

class Catalogue : public DataTest {
protected:
    Catalogue() { Start(); }
};

TEST_F(Catalogue, ReadingItAppliesOwnedLevelsAndInstancesTakeTheSteps) {
    const WeaponInfo* smg = ItemManager::sellWeapons().ValueAt(0);
    weapons().GetItem(1)->upgradeLevel = 3;
    ItemManager::sellWeapons();
    EXPECT_EQ(
        std::tuple(smg->damagePerShot() - smg->m_damagePerShot, smg->accuracy() - smg->m_accuracy,
                   smg->speed() - smg->m_speed, smg->recoilControl() - smg->m_recoilControl, smg->clip() - smg->m_clip),
        std::tuple(4, 5, 30, 6, 2));

    WeaponInfo& inPlay = weapons().GetItem(1)->gObject()->Instantiate().Require<WeaponInfo>();
    inPlay.set_upgradeLevel(5);
    EXPECT_EQ(inPlay.clip(), smg->m_clip + 10);
    EXPECT_EQ(smg->upgradeLevel(), 3);
}

TEST_F(Catalogue, ADearerGunIsABetterOneAndEveryValueIsInRange) {
    ASSERT_EQ(ItemManager::sellWeapons().size(), 15u);
    for (const auto& [key, gun] : ItemManager::sellWeapons()) {
        SCOPED_TRACE(key);
        ASSERT_EQ(gun->levelInfos.size(), 5u);
        for (const auto& step : gun->levelInfos) EXPECT_EQ(step.m_cash, 700 * step.m_gold);
        EXPECT_LE(std::max(gun->GetUpLevelInfo(5).accuracy(), gun->GetUpLevelInfo(5).recoilControl()), 100);
        EXPECT_GT(gun->m_waitForReload, 0.3f);
        for (const auto& [otherKey, other] : ItemManager::sellWeapons()) {
            EXPECT_EQ(gun->m_money > other->m_money, Firepower(*gun) > Firepower(*other)) << otherKey;
        }
    }

    ASSERT_EQ(ItemManager::sellSoldiers().size(), 6u);
    for (const auto& [key, member] : ItemManager::sellSoldiers()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(member->levelInfos.size(), key == "Soldier2_2" ? 0u : 5u);
        EXPECT_LE(std::max(member->GetUpLevelInfo(5).mentality(), member->GetUpLevelInfo(5).skill()), 100);
        EXPECT_TRUE(ItemManager::sellWeapons().Find(member->m_basicWeaponName));
    }
}

TEST_F(Catalogue, ANewPlayerCanAffordTheTutorial) {
    const WeaponInfo* smg = ItemManager::sellWeapons().At("arms@smg");
    const SoldierInfo* rebel = ItemManager::sellSoldiers().At("Rebel1");
    EXPECT_EQ(smg->m_sellableLevel + rebel->m_sellableLevel, 0);
    EXPECT_NE(rebel->m_basicWeaponName, "arms@smg");
    for (const char* lent : {"arms@SCrifle", "arms@shotgun2"}) {
        const WeaponInfo* gun = ItemManager::sellWeapons().At(lent);
        EXPECT_LT(smg->m_money + rebel->m_money + gun->m_AmmoMoney * gun->clip(), PersistentData::money);
    }
}

}  // namespace
}  // namespace dusk
