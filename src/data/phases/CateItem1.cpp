/*
 * Holds a category's phases, links each one back to the category, and derives progress from their
 * completed levels, counted afresh on each call.
 */
#include "data/phases/CateItem1.h"

#include <algorithm>

namespace dusk {

void CateItem1::AddItem(const PhasePtr& item) {
    m_phases.Add(item->m_key, item);
    // The link stays empty unless a shared_ptr already owns this category.
    item->m_cate1 = weak_from_this();
}

float CateItem1::progress() const {
    if (m_phases.empty()) return 0;
    const auto isCompleted = [](const auto& entry) { return entry.second->completedLevel() > 0; };
    return static_cast<float>(std::ranges::count_if(m_phases, isCompleted)) / static_cast<float>(m_phases.size());
}

bool CateItem1::isBossCompleted() const {
    return std::ranges::any_of(
        m_phases, [](const auto& entry) { return entry.second->m_isBoss && entry.second->completedLevel() > 0; });
}

}  // namespace dusk
