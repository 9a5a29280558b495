#pragma once

#include <vector>

#include "uikit/ButtonBasic1.h"
#include "uikit/Tabs1.h"

namespace dusk {

// The shop screen: a strip of tabs over its pages.
class ShopUI : public Component {
public:
    static constexpr int kMoneyTab = 3;
    static constexpr int kGoldTab = 4;

    static inline int tabIndex = 0;

    Ref<UI1::Tabs1> m_tabs;
    std::vector<Ref<Object>> UIs;  // the pages
    Ref<UI1::ButtonBasic1> m_btnEquipment;

    // Goes there from the current screen, with the menu sound.
    static void OpenTab(int index);
    void SelectTab(int index);

    void Wake() override;
    void Enable() override;
    void Start() override;
};

}  // namespace dusk
