/*
 * Adds label colours and two events to the tab bar: onSelect follows each selection, onClick1 only
 * clicks.
 */
#include "uikit/older/Tabs1_2020_05_02.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace dusk::UI1 {

void Tabs1_2020_05_02::Start() {
    // Set before the base class starts, which may select the default tab at once and report it
    // here.
    OnSelected({this, &Tabs1_2020_05_02::ShowSelection});
    Tabs1::Start();
    for (const TabItem1* tab : m_tabItems) {
        tab->object().Require<Button>().onClick.Add({this, [this] { onClick1(selectedIndex()); }});
    }
}

void Tabs1_2020_05_02::ShowSelection(int index, bool /*isInitial*/) const {
    for (const TabItem1* tab : m_tabItems) {
        tab->object().Child("TxtLabel").Require<Label>().color = tab->selected() ? m_selectedTextColor : Color(1);
    }
    onSelect(index);
}

}  // namespace dusk::UI1
