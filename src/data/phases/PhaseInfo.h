#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/phases/DonePhaseInfo.h"
#include "data/phases/EnemyTypes1.h"
#include "data/phases/EnemyWave.h"
#include "data/phases/SceneInfo.h"

namespace dusk {

class CateItem1;
class EquipedWeapons;
class OwnedSoldiers;

// One playable phase. It starts as a short description, which Phases::SetPhaseInfo completes.
class PhaseInfo {
public:
    enum class playTypeEnum { elimination = 0, timeKeep = 1 };
    using PointTypeEnum = PointType;

    static constexpr int kSizeTypeNotSet = -99;

    // mapName1 is the time of day, or empty.
    PhaseInfo(std::string key, const std::string& mapName, const std::string& mapName1, std::string text);

    // A share of -1 is left to the derivation.
    void SetFastDogRatio(float fastRatio1, float dogRatio);
    void SetLevels(int specificLevel, int waveLevel);
    void UpDownLevels(int addLevel, int addWaveLevel);
    void SetReward(int bonusCash, int bonusGold);

    // A delay of 0 or less stands for the default. The reference lasts until the next wave is added.
    EnemyWave& AddWave(float startDelay);

    bool isBonus() const;
    // Of the best result: 1 complete, 0 failed, -1 quit or never played.
    int completedLevel() const { return m_bestDoneInfo ? m_bestDoneInfo->completedLevel : -1; }
    int enemyCount() const;
    // The distinct enemy templates, in order of first appearance.
    std::vector<std::string> enemyNames() const;
    // How many squad members fit on the map.
    int deploySize() const;
    // The position in its category.
    int index() const;
    // The distinct groups that the waves use, in order of first use.
    SceneInfo::Groups enemyPointGroups() const;
    // The counts of all spawn points of all waves, added up.
    EnemyTypes1 DiployedEnemyTypes1() const;

    float fastRatio() const { return enemyTypes1.m_fast.m_targetRatio; }
    void set_fastRatio(float ratio) { enemyTypes1.m_fast.m_targetRatio = ratio; }
    void set_dogRatio(float ratio) { enemyTypes1.m_dog.m_targetRatio = ratio; }

    playTypeEnum m_playType = playTypeEnum::elimination;
    std::string m_sceneName;
    std::string m_key;
    std::string m_text;  // the title
    float m_difficulty = 0;
    float m_basicSpeedRate = 0;  // 0: derived
    float m_healthRate = 0;
    float m_survivalTime = 0;   // seconds; above 0 makes the phase timeKeep
    std::string m_playerPoint;  // empty: "Point1"
    std::string m_locked = "true";
    bool m_isNextPlay = false;
    int m_rewardCash = 0;  // for the first completion
    int m_rewardGold = 0;
    int m_level = 0;         // 0: derived
    int m_waveLevel = 0;     // drives the power budget; 0: derived
    std::string m_waveWay1;  // such as "2:2:3": for each wave, the thirds of the map's groups that it uses
    PointTypeEnum m_pointType1 = PointTypeEnum::full;
    int m_sizeType1 = kSizeTypeNotSet;  // -2 (small enemies only) to 2 (many big ones and giants)
    int m_bonusCash = 0;
    int m_bonusGold = 0;
    bool m_isLast1 = false;  // winning it completes the game
    bool m_isBoss = false;   // winning it unlocks the next week
    int m_sortBig = 0;       // the turn of big enemies when waves are filled: 1 first, -1 last; 0: derived
    int m_sortFast = 0;      // likewise for fast enemies
    int m_addLevel = 0;
    int m_addWaveLevel = 0;
    float m_waveDelay = -1;                                 // seconds before each later wave; 0 or less: the default
    std::vector<int> selectedSpawnPointGroupIndexs;         // when given, every wave uses exactly these groups
    std::string m_tag1;                                     // a diagnostic note
    bool m_isTutorial = false;                              // shows the weapon-switch tip
    std::vector<float> m_spawnTimes;                        // seconds between spawns, by wave
    std::shared_ptr<EquipedWeapons> m_bonusEquipedWeapons;  // lent to the player, or null
    std::shared_ptr<OwnedSoldiers> m_bonusOwnedSoldiers;    // likewise
    EnemyTypes1 enemyTypes1;
    std::shared_ptr<const SceneInfo> sceneInfo;
    std::weak_ptr<CateItem1> m_cate1;  // gone for endless waves and the tutorial, whose categories nobody keeps
    std::optional<DonePhaseInfo> m_bestDoneInfo;
    std::vector<EnemyWave> m_enemyWaves;

private:
    std::vector<const EnemyWave::SpawnPointInfo*> AllSpawnPoints() const;
};

using PhasePtr = std::shared_ptr<PhaseInfo>;

}  // namespace dusk
