#pragma once

#include <vector>

#include "platform/ui/Picture.h"
#include "uikit/KitComponent.h"

namespace dusk::UI1 {

// One tab, on an object with a button. Any of its parts may be left out.
class TabItem1 : public KitComponent {
public:
    Ref<Picture> m_imgSelected, m_imgDeselected;
    Ref<Object> m_body;  // its page

    bool selected() const { return _selected; }
    void set_selected(bool value);

private:
    bool _selected = false;
};

class Tabs1 : public KitComponent {
public:
    std::vector<Ref<TabItem1>> m_tabItems;
    // It starts on the default tab, unless one has been chosen before then.
    int m_defaultIdx = 0;
    bool m_selectTabInit = true;
    Ref<TabItem1> m_selectedItem;
    bool isInit = false;

    int selectedIndex() const { return m_selectedIndex; }
    // The flag is handed to the callback: true for the selection made at the start.
    void SelectTab(int index, bool isInitial);
    void SelectTab(TabItem1& sItem, bool isInitial);
    void OnSelected(Callback<int, bool> call) { _onSelected = std::move(call); }

    void Start() override;

private:
    int m_selectedIndex = 0;
    Callback<int, bool> _onSelected;
};

}  // namespace dusk::UI1
