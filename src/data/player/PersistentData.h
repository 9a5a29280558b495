#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace dusk {

class ItemManager;
class SerialData1;

// The player's basic state. Screens and the play session change the values in place and then call SaveBasicData().
// Add to score, experience, money and gold with SaturatingAdd.
class PersistentData : public Component {
public:
    struct BasicSaveItems;  // in BasicSaveItems.h

    // Saved.
    static inline int score = 0;
    static inline int xpScore = 0;
    static inline int money = 0;
    static inline int gold = 0;
    static inline int kills = 0;
    static inline int headshots = 0;
    static inline int endlessBestWave1 = 0;  // 1: the city
    static inline int endlessBestWaveScore1 = 0;
    static inline int endlessBestScore1 = 0;
    static inline int endlessBestWave2 = 0;  // 2: the airport
    static inline int endlessBestWaveScore2 = 0;
    static inline int endlessBestScore2 = 0;
    static inline int remainPlayCount = 0;
    static inline int musicVolume = 0;  // 0 to 100
    static inline int soundVolume = 0;  // 0 to 100
    static inline int sensitivity1 = 0;
    static inline int armorCapacity = 0;
    static inline int ownedBombCount = 0;
    static inline int language1 = 0;               // LanguageData1::kEnglish or kKorean
    static inline std::string lastChargePlayDate;  // "yyyy-MM-dd HH:mm:ss"
    static inline int totalPlayCount = 0;
    static inline int rateCount = 0;
    static inline int shareCount = 0;
    static inline int tutorialStep = 0;  // 0 tutorial play pending, 1 menu tutorial, 100 done
    static inline int login1 = 0;        // 1 once a sign-in was attempted
    static inline bool isNoticeRate = false;
    static inline bool isNoticeGPGSLogin = false;
    static inline std::string firstDate;          // "yyyy-MM-dd"
    static inline int s_c1 = 0;                   // start-ups
    static inline int p_c1 = 0;                   // logged purchases
    static inline std::string m_graphcsQuality1;  // "low1", or empty for the default

    // In memory only.
    static inline std::string installDate;
    static inline int maxRemainPlayCount = 0;
    static inline int maxLevel = 0;
    static inline int playCount = 0;   // plays started in this process
    static inline int m_preLevel = 0;  // the level last acknowledged by the level-up prompt
    static inline std::vector<int> xpLevels;
    static inline bool isSetData = false;
    static inline std::shared_ptr<SerialData1> serialData;
    static inline std::shared_ptr<ItemManager> itemManager;

    // Raised after each write of the basic record; the menu's top bar refreshes on it.
    static inline Event<> onSaved;

    // Loads the catalogue, the inventories and the player. Needs a SerialData1 and an ItemManager on the same object,
    // and throws the service's error when it could not read its name table.
    Routine ProcSetData();

    static void SetBasicData();
    static void SaveBasicData();
    static void ResetBasicVariable();
    static void SetXpLevels();

    // Saves, and gives the record as an enciphered text.
    static std::string GetSaveItemsListEncString();

    static BasicSaveItems GetSaveItems();
    static void SetSaveItems(const BasicSaveItems& record);

    static int level();
    static int nextLevelXPScore();     // experience gained inside the current level
    static int maxNextLevelXPScore();  // the span of the current level

private:
    static inline bool isPlayerLoaded_ = false;
};

}  // namespace dusk
