/*
 * Keeps one tab of a row selected: a click, or the default at the start, shows that tab's parts,
 * hides the others' and then reports the index to one callback.
 */
#include "uikit/Tabs1.h"

#include "platform/ui/Button.h"

namespace dusk::UI1 {

void TabItem1::set_selected(bool value) {
    _selected = value;
    ShowPart(m_imgSelected, value);
    ShowPart(m_imgDeselected, !value);
    if (m_body) m_body->SetActive(value);
}

void Tabs1::Start() {
    for (TabItem1* tab : m_tabItems) {
        tab->object().Require<Button>().onClick.Add({this, [this, tab] { SelectTab(*tab, false); }});
    }
    if (m_selectTabInit && !m_selectedItem) SelectTab(m_defaultIdx, true);
    isInit = true;
}

void Tabs1::SelectTab(int index, bool isInitial) {
    // An index outside the list is ignored, so a default of -1 starts with no tab.
    if (index >= 0 && index < std::ssize(m_tabItems)) SelectTab(*m_tabItems[index], isInitial);
}

void Tabs1::SelectTab(TabItem1& sItem, bool isInitial) {
    sItem.set_selected(true);
    m_selectedItem = sItem;
    for (int index = 0; index < std::ssize(m_tabItems); ++index) {
        if (m_tabItems[index] == &sItem) {
            m_selectedIndex = index;
        } else {
            m_tabItems[index]->set_selected(false);
        }
    }
    // Reported last, so that the callback finds each listed tab already switched.
    _onSelected(m_selectedIndex, isInitial);
}

}  // namespace dusk::UI1
