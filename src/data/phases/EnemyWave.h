#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/phases/EnemyTypes1.h"
#include "data/phases/SceneInfo.h"

namespace dusk {

// The templates of each enemy type, loaded as "Prefabs/Enemys/" + name. "crawl" has none.
extern const std::map<std::string_view, std::vector<std::string>> EnemyTemplateNames;

class EnemyWave {
public:
    struct SpawnPointInfo {
        // The enemies queued at one spawn point.
        class EnemyGroup {
        public:
            struct Enemy {
                std::string m_name;  // the template
                std::string m_type;
                int m_count = 0;
                int m_remainCount = 0;
            };

            EnemyGroup() = default;
            EnemyGroup(float firstDelay, float spawnTime, float speedRate)
                : m_firstDelay(firstDelay), m_spawnTime(spawnTime), m_speedRate(speedRate) {}

            void Add(const std::string& enemyName, std::string_view enemyType1, int count);

            // Rebuilds the queue from the mix, with a random template for each enemy.
            void SetEnemyGroup();

            // The template of the next enemy: giants first, the rest in random order. After the last one the group
            // is completed, and the next call starts it over.
            std::optional<std::string> RandomSpawnEnemyName();

            EnemyTypes1 enemyTypes1;
            std::vector<Enemy> m_enemys;
            float m_firstDelay = 0;  // seconds before the first spawn
            float m_spawnTime = 0;   // seconds between spawns
            int m_totalCount = 0;
            int m_remainCount = 0;
            float m_speedRate = 0;
            bool m_isCompleted = false;
            bool m_isStarted = false;

        private:
            Enemy* PickNext();
        };

        SpawnPointInfo(SceneInfo::GroupPtr ePointGroup, float firstDelay, float spawnTime, float speedRate);

        EnemyTypes1& enemyTypes1() { return m_enemyGroup.enemyTypes1; }
        const EnemyTypes1& enemyTypes1() const { return m_enemyGroup.enemyTypes1; }

        int m_workingState = 0;  // the spawner's own
        EnemyGroup m_enemyGroup;
        SceneInfo::GroupPtr m_ePointGroup;
    };

    void AddPointInfo(SceneInfo::GroupPtr ePointGroup, float firstDelay, float spawnTime, float speedRate);

    // Shares the wave's power over its spawn points, giving less to those that admit no large enemies.
    void SetSpawnPointInitPower();
    void SetEnemyGroups();

    std::vector<SpawnPointInfo*> pointInfos_SortByRatio();

    float m_startDelay = 0;         // seconds
    float m_activePointRatio1 = 0;  // the share of the map's groups that the wave uses
    bool m_isWarning = false;       // the last wave
    EnemyTypes1 enemyTypes1;
    std::vector<SpawnPointInfo> m_pointInfos;
};

}  // namespace dusk
