#pragma once

#include "uikit/Tabs1.h"

namespace dusk::UI1 {

// The tab bar from before Tabs1. It marks the selected tab by the colour of its "TxtLabel", and raises events.
class Tabs1_2020_05_02 : public Tabs1 {
public:
    Color m_selectedTextColor{1, 0.8f, 0, 1};
    Event<int> onSelect;
    Event<int> onClick1;  // only when the player chose the tab

    void Start() override;

private:
    void ShowSelection(int index, bool isInitial) const;
};

}  // namespace dusk::UI1
