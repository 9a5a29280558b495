/*
 * Packs the player's records into one JSON text, commits it to a named saved game and, once the
 * commit succeeds, reads the game back. The service answers through callbacks, so each step starts
 * in the answer to the one before: open, commit, open again, read, parse. The opened game stays in
 * m_metaData, which later saves reuse. An answer without a game or a text ends the chain and
 * leaves the members as they are.
 */
#include "data/saves/SaveDataGooglePlay1.h"

#include "data/catalogue/ItemManager.h"
#include "data/phases/DonePhaseInfos.h"
#include "data/player/PersistentData.h"

namespace dusk {
namespace {

constexpr const char* kSavedGameName = "mysave";

GameData CollectRecords() {
    // The item manager and its equipped weapons must be set up before a save reaches this point.
    const EquipedWeapons& hands = *PersistentData::itemManager->equipedWeapons;
    return {
        .strBasicData = PersistentData::GetSaveItemsListEncString(),
        .oWeaponsFiles = ItemManager::ownedWeapons->GetFilesEncString(),
        .oWeaponsSaveItemsList = ItemManager::ownedWeapons->GetSaveItemsListEncString(),
        .oSoldiersFiles = ItemManager::ownedSoldiers->GetFilesEncString(),
        .oSoldiersSaveItemsList = ItemManager::ownedSoldiers->GetSaveItemsListEncString(),
        .eWeaponsFiles = hands.GetFilesEncString(),
        .eWeaponsSaveItemsList = hands.GetSaveItemsListEncString(),
        .strPurchasedItems = ItemManager::purchasedItems->GetSaveItemsEncString(),
        .bestDonePhaseFiles = DonePhaseInfos::GetFilesEncString(),
        .bestDonePhaseSaveItemsList = DonePhaseInfos::GetSaveItemsListEncString(),
    };
}

}  // namespace

void SaveDataGooglePlay1::Save() {
    if (m_metaData) return SaveData(*m_metaData);

    const auto saveOnceOpen = [this](std::optional<SavedGame> game) {
        if (!game) return;
        m_metaData = game;
        SaveData(*game);
    };
    SavedGames::Open(kSavedGameName, {this, saveOnceOpen});
}

void SaveDataGooglePlay1::SaveData(const SavedGame& game) {
    // Collected only now, so a save that had to open the game first commits the records as they
    // stand after the opening.
    m_gameData = CollectRecords();
    myData_String = m_gameData.ToJson();
    SavedGames::Commit(game, myData_String, {this, &SaveDataGooglePlay1::SaveCallBack});
}

void SaveDataGooglePlay1::SaveCallBack(bool succeeded) {
    // The reload opens the saved game again, which also replaces the m_metaData that this commit
    // used.
    if (succeeded) Load();
}

void SaveDataGooglePlay1::Load() { SavedGames::Open(kSavedGameName, {this, &SaveDataGooglePlay1::LoadGame}); }

void SaveDataGooglePlay1::LoadGame(std::optional<SavedGame> game) {
    if (!game) return;
    m_metaData = game;
    SavedGames::Read(*game, {this, &SaveDataGooglePlay1::LoadDataCallBack});
}

void SaveDataGooglePlay1::LoadDataCallBack(std::optional<std::string> LoadedData) {
    if (!LoadedData) return;
    myData_String = std::move(*LoadedData);
    m_gameData = GameData::FromJson(myData_String);
}

}  // namespace dusk
