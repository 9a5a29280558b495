/*
 * Saves a game through one cloud backup component and loads it with a second one, then checks that
 * what was loaded stays in that component's own `m_gameData` while the live `PersistentData` keeps
 * its values. Results are only looked at after `host.Run` has followed the requests. Requests made
 * without a sign-in and a stored game that cannot be read are covered as well.
 */
#include <nlohmann/json.hpp>

#include "../DataTest.h"
#include "data/phases/DonePhaseInfos.h"
#include "data/player/BasicSaveItems.h"
#include "data/saves/SaveDataGooglePlay1.h"

namespace dusk {
namespace {

class CloudBackup : public DataTest {
protected:
    CloudBackup() { Start(); }

    void SignIn() {
        GameServices::SignIn({});
        host.Run(0.1f);
    }

    static SaveDataGooglePlay1& NewBackup() { return Object::Create("Backup").Add<SaveDataGooglePlay1>(); }
};

TEST_F(CloudBackup, CarriesTheRecordsThereAndBackWithoutReplacingTheLocalOnes) {
    SignIn();
    PersistentData::money = 4242;
    Finish("Cate1_d_1", 1, 100);
    // A second result for the same phase, so the record that is carried over must hold 200 and not
    // 100.
    Finish("Cate1_d_1", 1, 200);
    NewBackup().Save();
    host.Run(0.1f);

    // Differs from the saved 4242, so a load that wrote into the live record would show.
    PersistentData::money = 1;
    SaveDataGooglePlay1& reader = NewBackup();
    reader.Load();
    host.Run(0.1f);
    EXPECT_EQ(PersistentData::money, 1);
    EXPECT_EQ(nlohmann::json::parse(reader.myData_String).size(), 14u);

    const GameData& data = reader.m_gameData;
    using Results = std::map<std::string, DonePhaseInfo>;
    using Weapons = std::map<std::string, OwnedWeapons::SaveItems>;
    EXPECT_EQ(service().DecString<PersistentData::BasicSaveItems>(data.strBasicData).value().money, 4242);
    // The weapons are keyed by their file names, so the index table first turns weapon 1 into its
    // key.
    EXPECT_EQ(service().DecString<Weapons>(data.oWeaponsSaveItemsList).value().at(weapons().Files.at(1)).modelKey,
              "arms@smg");
    const Results results = service().DecString<Results>(data.bestDonePhaseSaveItemsList).value();
    EXPECT_EQ(results.at(DonePhaseInfos::Files.at("Cate1_d_1")).earnedScore, 200);
}

TEST_F(CloudBackup, AFailureChangesNothingAndAnUnreadableGameIsAnEmptyRecord) {
    // Nobody is signed in yet, so neither request may touch the preset text.
    SaveDataGooglePlay1& backup = NewBackup();
    backup.m_gameData.strBasicData = "kept";
    backup.Save();
    backup.Load();
    host.Run(0.1f);
    EXPECT_EQ(backup.m_gameData.strBasicData, "kept");

    SignIn();
    // One member is readable and the other is a bare number. The good half must not be taken over
    // by itself.
    SavedGames::Commit({"mysave"}, R"({"strBasicData": "half", "oWeaponsFiles": 7})", {});
    backup.Load();
    host.Run(0.1f);
    EXPECT_EQ(backup.m_gameData.strBasicData, "");
}

}  // namespace
}  // namespace dusk
