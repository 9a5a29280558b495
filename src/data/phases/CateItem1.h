#pragma once

#include <memory>
#include <string>

#include "data/OrderedMap.h"
#include "data/phases/PhaseInfo.h"

namespace dusk {

// A category of phases: one week of the campaign.
class CateItem1 : public std::enable_shared_from_this<CateItem1> {
public:
    CateItem1(std::string categoryKey, std::string title, int firstLevel, bool isHidden)
        : key(std::move(categoryKey)), label(std::move(title)), levelMin(firstLevel), hidden(isHidden) {}

    void AddItem(const PhasePtr& item);

    // The completed share of the phases, 0 to 1.
    float progress() const;
    bool isBossCompleted() const;

    std::string key;
    int index = 0;  // the position in the campaign
    std::string label;
    std::string locked = "true";
    int levelMin;  // the level of its first phase
    bool hidden;
    OrderedMap<PhasePtr> m_phases;  // in play order
};

using CatePtr = std::shared_ptr<CateItem1>;

}  // namespace dusk
