#include <filesystem>

#include "../DataTest.h"
#include "data/player/BasicSaveItems.h"
#include "data/player/DailyRewardState.h"

namespace dusk {
namespace {

using Player = PersistentData;

class PlayerTest : public DataTest {
protected:
    PlayerTest() : DataTest({.clock = "2026-03-04 05:06:07", .language = SystemLanguage::korean}) { Start(); }
};

TEST_F(PlayerTest, ANewPlayerIsCreatedOnce) {
    EXPECT_EQ(Player::tutorialStep, 0);
    Start();
    EXPECT_EQ(std::tie(Player::money, Player::gold, Player::ownedBombCount, Player::remainPlayCount),
              std::tuple(15000, 5, 5, 10));
    EXPECT_EQ(std::tie(Player::musicVolume, Player::soundVolume, Player::sensitivity1, Player::language1),
              std::tuple(100, 100, 50, 23));
    EXPECT_EQ(Player::firstDate, "2026-03-04");
    EXPECT_EQ(Player::s_c1, 2);
    EXPECT_EQ(Player::tutorialStep, 100);

    ASSERT_EQ(weapons().list.size(), 1u);
    const OwnedWeapons::Item& gun = *weapons().list.at(1);
    EXPECT_EQ(std::tie(gun.modelKey, gun.count, gun.ammo), std::make_tuple("arms@smg", 1, gun.wInfo()->m_basicAmmo));
}

// Losing the basic record alone must not lead a player who has played into the tutorial, which would empty his hands
// and pay off his squad. A new player has neither.
TEST_F(PlayerTest, ALostBasicRecordSkipsTheTutorialWhenHandsOrSquadSurvived) {
    const std::string basicRecord = sandbox / service().saveFileTable.basicData;
    const auto restartWithoutRecord = [&] {
        Player::money = 123;
        Player::SaveBasicData();
        std::filesystem::remove(basicRecord);
        Start();
        EXPECT_EQ(Player::money, 15000) << "what the record held is lost";
        return Player::tutorialStep;
    };
    EXPECT_EQ(restartWithoutRecord(), 0);
    Buy("arms@QK");
    EXPECT_EQ(restartWithoutRecord(), 0) << "a gun that is only owned does not tell";

    hands().Modify(1, weapons().GetItemByModelKey("arms@QK"));
    EXPECT_EQ(restartWithoutRecord(), 100);
    EXPECT_EQ(hands().GetItem(1)->m_oWeapon->modelKey, "arms@QK");
    hands().DeleteAll();
    EXPECT_EQ(restartWithoutRecord(), 0);

    squad().Add("Rebel2", "Flint", 0, 0);
    EXPECT_EQ(restartWithoutRecord(), 100);
    EXPECT_EQ(squad().list.size(), 1u);
    EXPECT_EQ(weapons().list.size(), 2u) << "nor is the first gun given twice";
}

TEST_F(PlayerTest, EveryMemberOfTheRecordSurvivesARestart) {
    Player::BasicSaveItems record;
    int next = 0;
    record.VisitMembers([&]<class T>(const char* name, T& member) {
        if constexpr (std::is_integral_v<T>) member = static_cast<T>(++next);
        if constexpr (std::is_same_v<T, std::string>) member = name;
    });
    record.language1 = 23;
    service().EncFile(service().saveFileTable.basicData, record);

    int saves = 0;
    Player::onSaved.Add([&] { ++saves; });
    Start();
    ++record.s_c1;
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Player::GetSaveItemsListEncString(), service().EncString(record));
    EXPECT_EQ(DailyRewardState::m_dailyBonusDate, "dailyBonusDate");
}

TEST_F(PlayerTest, OddStoredValuesAreMended) {
    service().EncFile(
        service().saveFileTable.basicData,
        Player::BasicSaveItems{.xpScore = 4600, .remainPlayCount = -3, .language1 = 5, .s_c1 = INT32_MAX});
    Start();
    EXPECT_EQ(
        std::tie(Player::remainPlayCount, Player::sensitivity1, Player::language1, Player::m_preLevel, Player::s_c1),
        std::tuple(0, 50, 10, 2, INT32_MAX));
}

TEST_F(PlayerTest, LevelsFollowExperience) {
    const std::array<int, 4> cases[] = {{999, 0, 999, 1000},
                                        {1000, 1, 0, 3600},
                                        {35199, 5, 10199, 10200},
                                        {8344800, 100, 100, 100},
                                        {INT32_MAX, 100, 100, 100}};
    for (const auto& expected : cases) {
        Player::xpScore = expected[0];
        EXPECT_EQ(
            (std::array{Player::xpScore, Player::level(), Player::nextLevelXPScore(), Player::maxNextLevelXPScore()}),
            expected);
    }
}

TEST_F(PlayerTest, WeaponsAndHandsSurviveARestart) {
    const OwnedWeapons::ItemPtr rifle = Buy("arms@QK", INT32_MAX - 5);
    rifle->upgradeLevel = 2;
    EXPECT_EQ(Buy("arms@QK", 100), rifle);
    weapons().Delete(Buy("arms@PDR")->idx);
    EXPECT_EQ(Buy("arms@rpg")->idx, 3);
    hands().Modify(0, weapons().GetItem(1));
    hands().Modify(0, rifle);
    hands().Modify(1, rifle);

    Start();
    const OwnedWeapons::Item& loaded = *hands().GetItem(0)->m_oWeapon;
    EXPECT_EQ(std::tie(loaded.idx, loaded.ammo, loaded.count, loaded.upgradeLevel), std::tuple(2, INT32_MAX, 2, 2));
    EXPECT_EQ(hands().ContainWeaponCount("arms@QK"), 2);
    EXPECT_FALSE(weapons().GetItemByModelKey("arms@PDR"));

    hands().Modify(1, nullptr);
    EXPECT_THAT([] { hands().Delete(1); },
                testing::ThrowsMessage<std::exception>("EquipedWeapons - Delete : Wrong equipedLocation"));
    hands().DeleteAll();
    weapons().DeleteAll();
    EXPECT_EQ(ReadFolder().size(), 2u) << "only the preferences and the basic record are left";
}

TEST_F(PlayerTest, AMemberCarriesHisOwnWeaponOrHisBasicOneAtThePlayersLevel) {
    const OwnedWeapons::ItemPtr playersCopy = Buy(ItemManager::sellSoldiers().At("Rebel1")->m_basicWeaponName);
    playersCopy->upgradeLevel = 4;
    const OwnedSoldiers::ItemPtr member = squad().Add("Rebel1", "Rook", 0, 0);
    const OwnedWeapons::Item basic = *member->equipedWeapon()->m_oWeapon;
    EXPECT_EQ(std::tie(basic.idx, basic.ammo, basic.upgradeLevel), std::tuple(0, 999999999, 4));

    member->m_ownedWeapon = Buy("arms@HMG");
    squad().Modify(member);
    EXPECT_EQ(member->equipedWeapon()->m_oWeapon, member->m_ownedWeapon);
    Start();
    EXPECT_EQ(squad().ContainWeaponCount("arms@HMG"), 1);
    EXPECT_EQ(squad().list.at(1)->name, "Rook");
}

TEST_F(PlayerTest, NothingLentReachesAFile) {
    hands().Modify(0, Buy("arms@QK"));
    squad().Add("Rebel2", "Flint", 0, 0);
    const Folder before = ReadFolder();

    const auto lentHands =
        ItemManager::GetExtraEquipedWeapons({"arms@SCrifle", "arms@shotgun2", "arms@rpg"}, {210, 100});
    const auto lentSquad = ItemManager::GetExtraOwnedSoldiers({"Rebel1", "Soldier1_1"}, {"arms@SCrifle", ""});
    ASSERT_EQ(lentHands->list.size(), 2u);
    EXPECT_EQ(lentSquad->list.at(1)->equipedWeapon()->m_oWeapon->ammo, 10000);
    EXPECT_FALSE(lentSquad->list.at(2)->m_ownedWeapon);

    for (const auto& [slot, lent] : lentHands->list) {
        weapons().Modify(lent->m_oWeapon);
        hands().Modify(slot, lent->m_oWeapon);
    }
    squad().Modify(lentSquad->list.at(1));
    lentSquad->Modify(lentSquad->list.at(1));
    lentSquad->DeleteAll();
    lentHands->DeleteAll();
    EXPECT_EQ(ReadFolder(), before);
}

TEST_F(PlayerTest, PurchasesAreLoggedUnlessAnAdvertPaid) {
    EXPECT_FALSE(ItemManager::purchasedItems->Add(PurchaseMediumEnum::ad1, "gold1", "", "", "", ""));
    EXPECT_FALSE(ItemManager::purchasedItems->Add(PurchaseMediumEnum::OneStore, "gold_ad1", "", "", "", ""));
    ItemManager::purchasedItems->Add(PurchaseMediumEnum::OneStore, "gold1", "t", "r", "1", "2");

    Start();
    EXPECT_EQ(Player::p_c1, 1);
    const PurchasedItems::Item& entry = ItemManager::purchasedItems->list.at(1);
    EXPECT_EQ(entry.productID + entry.medium + entry.transactionID + entry.receipt + entry.etc1 + entry.etc2,
              "gold1OneStoretr12");
    EXPECT_EQ(entry.date1, "2026-03-04 05:06:07");
}

}  // namespace
}  // namespace dusk
