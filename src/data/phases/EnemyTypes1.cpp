/*
 * Turns shares of enemy types into whole counts that fit a power budget, each enemy costing its
 * type's unit power. A mix receives either counts through SetCounts, or shares through SetRatio,
 * which SetEnemysByRatio normalises and spends. SharePower hands the power of the resulting counts
 * on to smaller mixes as their budgets.
 */
#include "data/phases/EnemyTypes1.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/Strings.h"

namespace dusk {
namespace {

// Zeroes the share while handing it over, so a second call adds nothing.
float TakeShareIfExcluded(EnemyTypes1::Item& item) { return item.m_isExclude ? std::exchange(item.m_ratio, 0.f) : 0; }

}  // namespace

float EnemyTypes1::sumPower() const {
    float sum = 0;
    for (const Item* item : items1()) sum += item->sumPower();
    return sum;
}

void EnemyTypes1::SetCounts(int small2, int big, int giant, int fast, int dog, int crawl) {
    m_small.m_count = small2;
    m_big.m_count = big;
    m_giant.m_count = giant;
    m_fast.m_count = fast;
    m_dog.m_count = dog;
    m_crawl.m_count = crawl;
    // The budget becomes exactly what the counts cost, which leaves remainPower at 0.
    m_initPower = sumPower();
    m_isSetCount = true;
}

void EnemyTypes1::SetRatio(float small2, float big, float giant, float fast, float dog, float crawl) {
    // A small share of 0.8 with fast 0.2 and dog 0.1 leaves 0.5. The floor of 0 covers fast and
    // dog shares that exceed it.
    m_small.m_ratio = std::max(small2 - fast - dog, 0.f);
    m_big.m_ratio = big;
    m_giant.m_ratio = giant;
    m_fast.m_ratio = fast;
    m_dog.m_ratio = dog;
    m_crawl.m_ratio = crawl;
    m_isSetRatio = true;
}

EnemyTypes1::Item* EnemyTypes1::GetItem(std::string_view name) {
    const std::string trimmed = Trim(name);
    for (Item* item : items1()) {
        if (item->m_name == trimmed) return item;
    }
    return nullptr;
}

void EnemyTypes1::AddEnemyType(std::string_view name, int count) {
    Item* item = GetItem(name);
    if (!item) throw std::invalid_argument(fmt::format("Unknown enemy type \"{}\"", name));
    // The budget stays as it is, so added enemies lower remainPower.
    item->m_count += count;
}

void EnemyTypes1::RatioNormal() {
    // With both excluded, the giants' share must go straight to small; the next step would move it
    // to big, which is not allowed either.
    if (m_giant.m_isExclude && m_big.m_isExclude) {
        m_small.m_ratio = m_small.m_ratio + TakeShareIfExcluded(m_big) + TakeShareIfExcluded(m_giant);
    }
    m_big.m_ratio += TakeShareIfExcluded(m_giant);
    m_small.m_ratio = std::max(m_small.m_ratio + TakeShareIfExcluded(m_fast) + TakeShareIfExcluded(m_dog), 0.f);

    const float total =
        m_small.m_ratio + m_big.m_ratio + m_giant.m_ratio + m_fast.m_ratio + m_dog.m_ratio + m_crawl.m_ratio;
    // Without any share there is nothing to scale, and dividing would give NaN.
    if (total <= 0) return;
    for (Item* item : items1()) item->m_ratio /= total;
}

void EnemyTypes1::SetEnemysByRatio(float initPower) {
    RatioNormal();
    std::vector<Item*> present;
    std::ranges::copy_if(items1(), std::back_inserter(present), [](const Item* item) { return item->m_ratio > 0; });

    m_initPower = initPower;
    // Power 100 with giant 0.2, big 0.3 and small 0.5 buys 1 giant (11) and 7 big (28). Small
    // comes last and gets the remaining 61, so what rounding saved is still spent. Counts already
    // in the mix reduce remainPower too.
    for (Item* item : present) {
        if (remainPower() < 1) break;
        const float share = m_initPower * item->m_ratio;
        if (item == present.back()) {
            item->m_count = static_cast<int>(remainPower() / item->m_unitPower);
        } else {
            // The share must exceed the price of one enemy; a share equal to it buys none.
            item->m_count = item->m_unitPower < share ? static_cast<int>(share / item->m_unitPower) : 0;
        }
    }
}

void EnemyTypes1::SharePower(const std::vector<EnemyTypes1*>& parts) const {
    float given = 0;
    for (EnemyTypes1* part : parts) {
        // Power 50 over shares 0.33, 0.33 and 0.34 gives 16, 16 and 18. It divides what the counts
        // cost, not m_initPower, so the counts must be set first.
        part->m_initPower = part == parts.back() ? sumPower() - given : std::trunc(sumPower() * part->m_ratioNormal1);
        given += part->m_initPower;
    }
}

std::string EnemyTypes1::ToStringItems() const {
    return fmt::format("small:{}, big:{}, giant:{}, fast:{}, dog:{}", m_small.m_count, m_big.m_count, m_giant.m_count,
                       m_fast.m_count, m_dog.m_count);
}

std::string EnemyTypes1::ToStringExcludes() const {
    std::string names;
    if (m_giant.m_isExclude) names += ", Giant";
    if (m_big.m_isExclude) names += ", Big";
    if (m_fast.m_isExclude) names += ", Fast";
    if (m_dog.m_isExclude) names += ", Dog";
    return names.empty() ? "" : fmt::format("[{}]", names.substr(2));
}

}  // namespace dusk
