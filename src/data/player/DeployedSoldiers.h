#pragma once

#include <map>
#include <string>

#include "data/player/OwnedSoldiers.h"

namespace dusk {

// The squad placed for the current play; never saved.
class DeployedSoldiers {
public:
    struct Item {
        int oSoldierIdx = 0;
        std::string deployedTransformName;
        OwnedSoldiers::ItemPtr m_soldier;
    };

    // The first member stands at "Point2", the next at "Point3", and so on.
    void Add(const OwnedSoldiers::ItemPtr& os) {
        const std::string pointName = "Point" + std::to_string(list.size() + 2);
        list[pointName] = {os->idx, pointName, os};
    }

    void Reset() { list.clear(); }

    std::map<std::string, Item> list;  // by point name, which for up to eight members is the order of deployment
};

}  // namespace dusk
