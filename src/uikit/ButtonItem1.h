#pragma once

#include <any>
#include <string>

#include "uikit/KitComponent.h"

namespace dusk::UI1 {

// What a screen attaches to an item of a list. The kit only stores it.
class ButtonItem1 : public KitComponent {
public:
    std::string m_name;
    int m_value1 = 0, m_cost1 = 0, m_costKind1 = 0;
    int m_value2 = 0, m_cost2 = 0, m_costKind2 = 0;
    std::any m_obj, m_obj2;
};

}  // namespace dusk::UI1
