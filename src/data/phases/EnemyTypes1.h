#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// A mix of enemy types with a power budget.
class EnemyTypes1 {
public:
    struct Item {
        float sumPower() const { return m_unitPower * static_cast<float>(m_count); }

        std::string_view m_name;
        float m_unitPower = 0;  // what one enemy of the type costs
        float m_ratio = 0;
        float m_targetRatio = -1;  // 0 or more when the phase fixes the share
        bool m_isExclude = false;
        int m_count = 0;
    };

    // The order that every loop over the types follows.
    std::array<Item*, 6> items1() { return {&m_giant, &m_big, &m_fast, &m_dog, &m_crawl, &m_small}; }
    std::array<const Item*, 6> items1() const { return {&m_giant, &m_big, &m_fast, &m_dog, &m_crawl, &m_small}; }

    float sumPower() const;
    float remainPower() const { return m_initPower - sumPower(); }

    void SetCounts(int small2, int big, int giant, int fast, int dog, int crawl);
    // Fast enemies and dogs take their shares out of the small one.
    void SetRatio(float small2, float big, float giant, float fast, float dog, float crawl);

    // Null for an unknown name.
    Item* GetItem(std::string_view name);
    void AddEnemyType(std::string_view name, int count);

    // Moves the shares of excluded types to the nearest allowed one, and scales the shares to add up to 1.
    void RatioNormal();
    // Spends the power on counts, by the shares.
    void SetEnemysByRatio(float initPower);
    // Gives each part its m_ratioNormal1 of this mix's power, cut to a whole number; the last part gets the rest.
    void SharePower(const std::vector<EnemyTypes1*>& parts) const;

    std::string ToStringItems() const;
    std::string ToStringExcludes() const;

    Item m_small{"small", 1};
    Item m_big{"big", 4};
    Item m_giant{"giant", 11};
    Item m_fast{"fast", 1.7f};
    Item m_dog{"dog", 1};
    Item m_crawl{"crawl", 1};
    float m_ratioNormal1 = 0;  // this mix's share of its wave's or phase's power
    float m_initPower = 0;
    bool m_isSetRatio = false;
    bool m_isSetCount = false;
};

}  // namespace dusk
