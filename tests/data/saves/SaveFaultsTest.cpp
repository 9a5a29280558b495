/*
 * Makes writes fail, damages files and stores unusable entries, then checks after a restart what
 * the player still has. `rename` is replaced for the program that these tests are linked into, and
 * `renamesUntilFailure`, which the tests share with it, picks the call that fails. `Describe`
 * turns the state into named facts, so that two states can be compared entry by entry. A restart
 * is played by calling `Start` again on the same folder, often after `RestoreFolder` has put sound
 * files back.
 */
#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstdio>

#include "../DataTest.h"
#include "data/phases/DonePhaseInfos.h"
#include "platform/storage/Files.h"

namespace {

// Counts down with each rename: 0 fails the next one, 2 lets two pass and fails the third. The
// failing call leaves -1 behind, so the renames after it work again.
int renamesUntilFailure = -1;  // below 0: none fails

}  // namespace

// Takes the place of the C library's, so that the last step of a chosen write fails as on a full disk.
extern "C" int rename(const char* from, const char* to) noexcept {
    // `renameat` with the current directory on both sides does what `rename` does, without coming
    // back into this function.
    if (renamesUntilFailure < 0 || renamesUntilFailure-- > 0) return renameat(AT_FDCWD, from, AT_FDCWD, to);
    // Callers learn the cause from `errno`, so it has to be set before -1 is returned.
    errno = ENOSPC;
    return -1;
}

namespace dusk {
namespace {

// Gives each test a player with three weapons, the first two in hand and the third with Rebel1, as
// well as two soldiers, two phase results and one purchase. Each save file then has something to
// lose.
class SaveFaults : public DataTest {
protected:
    using Facts = std::map<std::string, std::string>;

    SaveFaults() {
        Start();
        PersistentData::money = 777;
        hands().Modify(0, weapons().GetItem(1));
        hands().Modify(1, Buy("arms@QK"));
        squad().Add("Rebel1", "Rook", 0, Buy("arms@PDR")->idx);
        // Weapon index 0 is none of the owned weapons, so this soldier's gun does not depend on
        // the weapon files.
        squad().Add("Rebel2", "Flint", 0, 0);
        Finish("Cate1_d_1", 1);
        Finish("Cate1_d_2", 0);
        ItemManager::purchasedItems->Add(PurchaseMediumEnum::OneStore, "gold1", "t", "r", "", "");
    }

    // All that the player has, one entry for each thing that can be lost by itself.
    static Facts Describe() {
        Facts facts{{"money", std::to_string(PersistentData::money)},
                    {"purchases", std::to_string(ItemManager::purchasedItems->list.size())}};
        // Keyed by model, so two weapons of one model would share an entry. The tests here own
        // each model only once.
        for (const auto& [idx, item] : weapons().list)
            facts[item->modelKey] = fmt::format("{} {}", idx, item->upgradeLevel);
        for (const auto& [slot, item] : hands().list) facts[fmt::format("hand{}", slot)] = item->m_oWeapon->modelKey;
        for (const auto& [idx, member] : squad().list) {
            facts[member->soldierKey] = std::to_string(member->upgradeLevel);
            facts[member->soldierKey + " gun"] = member->equipedWeapon()->m_oWeapon->modelKey;
        }
        for (const auto& [key, result] : DonePhaseInfos::list) facts[key] = std::to_string(result.earnedScore);
        return facts;
    }

    // Fails the change's first write, then its second, and so on. After a restart it must have happened whole or not
    // at all.
    void FailEachWriteOf(const std::function<void()>& change) {
        // The change first runs once without a failure, to learn how the state looks on both sides
        // of it.
        const Folder sound = ReadFolder();
        const Facts before = Describe();
        change();
        const Facts after = Describe();
        // A change that shows in no fact would pass each round without being tested.
        ASSERT_NE(before, after);

        for (int write = 0;; ++write) {
            // The round before may have stored a part of the change, so each one begins from the
            // same files and reads them anew.
            RestoreFolder(sound);
            Start();
            renamesUntilFailure = write;
            const bool isReported = Throws(change);
            // A counter below 0 means that a rename was failed. Otherwise the change needed no
            // more than `write` renames and each of them has had its turn: with two renames,
            // rounds 0 and 1 fail, and round 2 ends with the counter at 0. The exchange also
            // disarms the counter, so that the restart below can write.
            const bool hasFailed = std::exchange(renamesUntilFailure, -1) < 0;
            // A failed write has to reach the caller as an exception, and without one nothing may
            // be thrown.
            EXPECT_EQ(isReported, hasFailed);
            Start();
            if (!hasFailed) break;
            EXPECT_THAT(Describe(), testing::AnyOf(before, after)) << "write " << write;
        }
        EXPECT_EQ(Describe(), after);
    }

    static bool Throws(const std::function<void()>& change) {
        try {
            change();
            return false;
        } catch (const std::system_error&) {
            return true;
        }
    }
};

TEST_F(SaveFaults, AFailedWriteHarmsNothing) {
    // The last round of each call goes through without a failure, so each change builds on the
    // ones above it. The gun bought here is the one that the next line puts in hand 0.
    FailEachWriteOf([] { Buy("arms@rpg"); });
    FailEachWriteOf([] { hands().Modify(0, weapons().GetItemByModelKey("arms@rpg")); });
    FailEachWriteOf([] { hands().Delete(1); });
    // The line above has emptied hand 1, which held this weapon.
    FailEachWriteOf([] { weapons().Delete(2); });
    FailEachWriteOf([] { squad().Add("Soldier1_1", "Hale", 0, 1); });
    FailEachWriteOf([] { squad().Delete(2); });
    FailEachWriteOf([] { Finish("Cate1_d_3", 1); });
    // This phase already has a result, so a record is rewritten here, where the line above adds a
    // new one.
    FailEachWriteOf([] { Finish("Cate1_d_1", 1, 900); });
    FailEachWriteOf([] { ItemManager::purchasedItems->Add(PurchaseMediumEnum::EngineStore, "cash2", "", "", "", ""); });
    FailEachWriteOf([] {
        // Set inside the change, because the restart in each round reads the stored money back.
        PersistentData::money = 5;
        PersistentData::SaveBasicData();
    });
    FailEachWriteOf([] {
        squad().list.at(1)->upgradeLevel = 3;
        squad().Modify(squad().list.at(1));
    });
}

TEST_F(SaveFaults, AnItemWhoseIndexFailedIsStoredByItsNextSave) {
    // The first rename passes and the second fails, after which writes work again. The weapon
    // stays in memory although `Buy` throws, so the next save can find it and put its index right.
    renamesUntilFailure = 1;
    EXPECT_THROW(Buy("arms@rpg"), std::system_error);
    weapons().Modify(weapons().GetItemByModelKey("arms@rpg"));
    Start();
    EXPECT_TRUE(weapons().GetItemByModelKey("arms@rpg"));
}

TEST_F(SaveFaults, ADamagedFileIsKeptAsideAndCostsOnlyWhatItHeld) {
    const SerialData1::SaveFileNameTable names = service().saveFileTable;
    // Maps each file to the facts that go with it. An index file costs all of its entries and a
    // single record only its own, but a lost weapon also takes the hand or the soldier's gun that
    // relied on it.
    const std::map<std::string, std::vector<std::string>> losses = {
        {names.basicData, {"money"}},
        {names.purchasedItems, {"purchases"}},
        {names.ownedWeapons, {"arms@smg", "arms@QK", "arms@PDR", "hand0", "hand1", "Rebel1 gun"}},
        {weapons().Files.at(1), {"arms@smg", "hand0"}},
        {weapons().Files.at(2), {"arms@QK", "hand1"}},
        {weapons().Files.at(3), {"arms@PDR", "Rebel1 gun"}},
        {names.equipedWeapons, {"hand0", "hand1"}},
        {hands().Files.at(0), {"hand0"}},
        {hands().Files.at(1), {"hand1"}},
        {names.ownedSoldiers, {"Rebel1", "Rebel1 gun", "Rebel2", "Rebel2 gun"}},
        {squad().Files.at(1), {"Rebel1", "Rebel1 gun"}},
        {squad().Files.at(2), {"Rebel2", "Rebel2 gun"}},
        {names.bestDonePhase, {"Cate1_d_1", "Cate1_d_2"}},
        {DonePhaseInfos::Files.at("Cate1_d_1"), {"Cate1_d_1"}},
        {DonePhaseInfos::Files.at("Cate1_d_2"), {"Cate1_d_2"}},
    };
    const Folder sound = ReadFolder();
    const Facts whole = Describe();
    ASSERT_EQ(losses.size(), sound.size() - 1) << "every file but the preferences";

    for (const auto& [name, lost] : losses) {
        const std::string& content = sound.at(name);
        // A sound file of the wrong type. Basic data gets the purchase log, since its own content
        // would be no damage at all.
        const std::string& otherRecord = sound.at(name == names.basicData ? names.purchasedItems : names.basicData);
        // Three kinds of damage: a file cut in half, eight bytes overwritten from offset 40, and
        // the file of another record. Each file must hold at least 40 bytes, as `replace` throws
        // when it starts beyond the end.
        for (const std::string& damaged :
             {content.substr(0, content.size() / 2), std::string(content).replace(40, 8, "AAAAAAAA"), otherRecord}) {
            RestoreFolder(sound);
            Files::Write(sandbox / name, damaged);
            Start();
            EXPECT_EQ(Files::Read(sandbox / (name + ".damaged")), damaged);

            const Facts left = Describe();
            std::vector<std::string> changed;
            for (const auto& [fact, value] : whole) {
                // A fact counts as changed when it is gone and also when it falls back to another
                // value, as the money does.
                if (!left.contains(fact) || left.at(fact) != value) changed.push_back(fact);
            }
            EXPECT_THAT(changed, testing::UnorderedElementsAreArray(lost));
        }
    }
}

TEST_F(SaveFaults, EntriesThatCannotBeUsedAreSkippedAndTheirFilesLeftAlone) {
    const std::string unknownGun = weapons().Files.at(3);
    // This record and the next are well formed and stored under the right names, so only the model
    // or soldier they name makes them unusable.
    service().EncFile(unknownGun, OwnedWeapons::SaveItems{3, "arms@railgun", 1, 1, 0});
    service().EncFile(squad().Files.at(2), OwnedSoldiers::SaveItems{2, "Pilot1"});
    Files::Delete(sandbox / DonePhaseInfos::Files.at("Cate1_d_1"));

    // A sound record, but reached through a name that is a path.
    std::map<int, std::string> index = weapons().Files;
    index[2] = "./" + index[2];
    service().EncFile(weapons().tableFile, index);

    Start();
    EXPECT_THAT(weapons().list, testing::ElementsAre(testing::Key(1)));
    EXPECT_THAT(squad().list, testing::ElementsAre(testing::Key(1)));
    // Rebel1 carried weapon 3, which is now skipped, so the gun from the soldier's own definition
    // takes its place.
    EXPECT_EQ(squad().list.at(1)->equipedWeapon()->m_oWeapon->modelKey, squad().list.at(1)->sInfo()->m_basicWeaponName);
    EXPECT_EQ(Phases::FindPhase("Cate1_d_1")->completedLevel(), -1);

    // The skipped entries keep their indexes 2 and 3, so the new weapon gets 4. Were 3 given out
    // again, its save could replace the file that the next line reads.
    EXPECT_EQ(Buy("arms@HMG")->idx, 4);
    EXPECT_EQ(service().DecFile<OwnedWeapons::SaveItems>(unknownGun).value().modelKey, "arms@railgun");
    EXPECT_THROW(service().Delete("../outside"), std::invalid_argument);
}

}  // namespace
}  // namespace dusk
