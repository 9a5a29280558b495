/*
 * Prepares the player's live values at start-up, saves them and derives the level from the
 * experience score. ProcSetData is the entry: it resets the values, builds the level table,
 * readies the save table, lets the inventories load, and then reads the basic record or sets up a
 * new player. This order matters, because the record's file name comes from the save table and a
 * new player's first weapon goes into the loaded inventory. The values are static and shared by
 * the whole game; saving stays blocked until start-up has finished.
 */
#include "data/player/PersistentData.h"

#include <algorithm>

#include "data/catalogue/ItemManager.h"
#include "data/player/BasicSaveItems.h"
#include "data/player/DailyRewardState.h"
#include "data/saves/SerialData1.h"
#include "data/text/LanguageData1.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"

namespace dusk {
namespace {

constexpr int kFullVolume = 100;
constexpr int kDefaultSensitivity = 50;
constexpr int kTutorialDone = 100;
constexpr int kFullXpBar = 100;  // what the bar shows at the highest level

// Calls copy(member, value) for each member of the record and the live value that it stores.
void PairWithLiveValues(auto& record, auto copy) {
    // One list serves both directions: GetSaveItems copies from value to member, SetSaveItems from
    // member to value. A field without a pair here is neither saved nor restored; installDate is
    // handled in SetSaveItems.
    copy(record.score, PersistentData::score);
    copy(record.xpScore, PersistentData::xpScore);
    copy(record.money, PersistentData::money);
    copy(record.gold, PersistentData::gold);
    copy(record.kills, PersistentData::kills);
    copy(record.headshots, PersistentData::headshots);
    copy(record.endlessBestWave1, PersistentData::endlessBestWave1);
    copy(record.endlessBestWaveScore1, PersistentData::endlessBestWaveScore1);
    copy(record.endlessBestScore1, PersistentData::endlessBestScore1);
    copy(record.endlessBestWave2, PersistentData::endlessBestWave2);
    copy(record.endlessBestWaveScore2, PersistentData::endlessBestWaveScore2);
    copy(record.endlessBestScore2, PersistentData::endlessBestScore2);
    copy(record.remainPlayCount, PersistentData::remainPlayCount);
    copy(record.musicVolume, PersistentData::musicVolume);
    copy(record.soundVolume, PersistentData::soundVolume);
    copy(record.sensitivity1, PersistentData::sensitivity1);
    copy(record.armorCapacity, PersistentData::armorCapacity);
    copy(record.ownedBombCount, PersistentData::ownedBombCount);
    copy(record.language1, PersistentData::language1);
    copy(record.lastChargePlayDate, PersistentData::lastChargePlayDate);
    copy(record.totalPlayCount, PersistentData::totalPlayCount);
    copy(record.rateCount, PersistentData::rateCount);
    copy(record.shareCount, PersistentData::shareCount);
    copy(record.dailyBonusDate, DailyRewardState::m_dailyBonusDate);
    copy(record.consecutiveConnect, DailyRewardState::m_consecutiveConnect);
    copy(record.dailyBonusVersion1, DailyRewardState::m_dailyBonusVersion1);
    copy(record.tutorialStep, PersistentData::tutorialStep);
    copy(record.login1, PersistentData::login1);
    copy(record.isNoticeRate, PersistentData::isNoticeRate);
    copy(record.isNoticeGPGSLogin, PersistentData::isNoticeGPGSLogin);
    copy(record.firstDate, PersistentData::firstDate);
    copy(record.s_c1, PersistentData::s_c1);
    copy(record.p_c1, PersistentData::p_c1);
    copy(record.graphcsQuality1, PersistentData::m_graphcsQuality1);
}

void LoadPlayer(PersistentData::BasicSaveItems record) {
    // The record is a private copy, so these corrections are complete before any live value
    // changes.
    if (record.tutorialStep <= 0) record.tutorialStep = kTutorialDone;
    // Zero counts as unset here, whereas a volume of 0 is left alone.
    if (record.sensitivity1 == 0) record.sensitivity1 = kDefaultSensitivity;
    record.remainPlayCount = std::max(record.remainPlayCount, 0);
    PersistentData::SetSaveItems(record);
}

void CreatePlayer() {
    // Only what differs from ResetBasicVariable is set; all other values keep their reset state.
    PersistentData::money = 15000;
    PersistentData::gold = 5;
    PersistentData::ownedBombCount = 5;
    PersistentData::remainPlayCount = 10;
    PersistentData::language1 = LanguageData1::OfSystem();
    PersistentData::firstDate = Calendar::Now().DateText();

    // If only the basic record was lost, the inventories stay as they are; the tutorial would clear them.
    const bool hasPlayed =
        !ItemManager::ownedSoldiers->list.empty() || !PersistentData::itemManager->equipedWeapons->list.empty();
    if (hasPlayed) PersistentData::tutorialStep = 100;
    // The inventory may have survived the loss of the basic record. Adding again would raise the
    // weapon's count and ammo.
    if (ItemManager::ownedWeapons->GetItemByModelKey("arms@smg")) return;
    WeaponInfo* firstWeapon = ItemManager::sellWeapons().At("arms@smg");
    ItemManager::ownedWeapons->Add(firstWeapon, firstWeapon->m_basicAmmo);
}

}  // namespace

Routine PersistentData::ProcSetData() {
    if (isSetData) co_return;
    // Set before the first wait, so a second call made while this one is suspended returns at
    // once.
    isSetData = true;
    isPlayerLoaded_ = false;

    ResetBasicVariable();
    maxRemainPlayCount = 10;
    maxLevel = 100;
    // Needs maxLevel, and must run before SetBasicData, which calls level().
    SetXpLevels();

    serialData = Share(&object().Require<SerialData1>());
    serialData->RequireTable();
    co_await Seconds(0.02f);

    itemManager = Share(&object().Require<ItemManager>());
    // CreatePlayer inspects the inventories, so they have to be loaded before SetBasicData.
    co_await itemManager->ProcInit();

    SetBasicData();
    co_await Seconds(0.02f);
}

void PersistentData::ResetBasicVariable() {
    SetSaveItems({});
    // Not part of the record, so the empty record above does not clear it.
    playCount = 0;
    musicVolume = kFullVolume;
    soundVolume = kFullVolume;
    sensitivity1 = kDefaultSensitivity;
}

void PersistentData::SetXpLevels() {
    xpLevels.clear();
    for (int i = 0; i <= maxLevel; ++i) {
        // Entry i is the total experience that level i + 1 requires. For i = 0 this is 824 + 176 =
        // 1000; for i = 1 it is 3296 + 1056 + 176 = 4528.
        const int raw = 824 * (i + 1) * (i + 1) + 1056 * i + 176;
        // Rounds up to a full hundred: 4528 becomes 4600, while 1000 stays 1000.
        xpLevels.push_back((raw + 99) / 100 * 100);
    }
}

void PersistentData::SetBasicData() {
    if (const auto record = serialData->DecFile<BasicSaveItems>(serialData->saveFileTable.basicData)) {
        LoadPlayer(*record);
    } else {
        CreatePlayer();
    }
    // Taken after loading, so the stored experience does not look like a level just gained.
    m_preLevel = level();
    // Any stored or system language other than these two falls back to English.
    if (language1 != LanguageData1::kKorean) language1 = LanguageData1::kEnglish;
    s_c1 = SaturatingAdd(s_c1, 1);
    // Comes last, so an exception earlier in start-up keeps SaveBasicData from writing.
    isPlayerLoaded_ = true;
}

void PersistentData::SaveBasicData() {
    // After a failed start-up the values are not the player's, and writing them would wipe the real record.
    if (!isPlayerLoaded_) return;
    serialData->EncFile(serialData->saveFileTable.basicData, GetSaveItems());
    onSaved();
}

std::string PersistentData::GetSaveItemsListEncString() {
    // Asking for the text also writes the record to its file, once the player is loaded.
    SaveBasicData();
    return serialData->EncString(GetSaveItems());
}

PersistentData::BasicSaveItems PersistentData::GetSaveItems() {
    BasicSaveItems record;
    PairWithLiveValues(record, [](auto& member, const auto& value) { member = value; });
    return record;
}

void PersistentData::SetSaveItems(const BasicSaveItems& record) {
    PairWithLiveValues(record, [](const auto& member, auto& value) { value = member; });
    // An absent date becomes an empty string.
    installDate = record.installDate.value_or("");
}

int PersistentData::level() {
    // Counts the thresholds reached, and meeting one exactly is enough: 999 gives level 0, 1000
    // level 1 and 4600 level 2.
    int reached = 0;
    while (reached < maxLevel && xpScore >= xpLevels[reached]) ++reached;
    return reached;
}

int PersistentData::nextLevelXPScore() {
    const int current = level();
    // maxNextLevelXPScore returns the same number at the top level, so the bar is full.
    if (current >= maxLevel) return kFullXpBar;
    // With 1500 points at level 1, the progress is 1500 - 1000 = 500.
    return current == 0 ? xpScore : xpScore - xpLevels[current - 1];
}

int PersistentData::maxNextLevelXPScore() {
    const int current = level();
    if (current >= maxLevel) return kFullXpBar;
    // The width of the current level: 4600 - 1000 = 3600 at level 1, so 1500 points show as 500 of
    // 3600.
    return current == 0 ? xpLevels[0] : xpLevels[current] - xpLevels[current - 1];
}

}  // namespace dusk
