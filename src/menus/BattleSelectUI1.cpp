/*
 * Lists the weeks, remembers the selected one and opens its phases. Start builds the items once;
 * Enable then refreshes progress and locks at each showing and restores the selection or picks a
 * week. Redraw scrolls to that week afterwards. On play, the week is handed to the next screen
 * through Phases::selectedCate1.
 */
#include "menus/BattleSelectUI1.h"

#include "data/phases/Phases.h"
#include "menus/UIManager.h"
#include "platform/ui/ScrollView.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

using UI1::GripSlide1;
using UI1::GripSlideItem1;

constexpr float kProgressMarks = 6;

CatePtr WeekOf(const GripSlideItem1& item) { return std::any_cast<CatePtr>(item.m_obj); }

}  // namespace

void BattleSelectUI1::Start() {
    m_gripSlide1->Init(GripSlide1::kSelectOne, GripSlide1::kHorizontal);
    m_gripSlide1->onClick1.Add([](GripSlideItem1&) { Audio1::PlayMenuSelected1(); });
    m_gripSlide1->onSelect1.Add({this, [this](GripSlideItem1& item) { selectedItem = item; }});
    m_btnPlay->OnClick({this, &BattleSelectUI1::OpenWeek});
    BindShopAndEquipment();

    AddItems();
    isInit = true;
    // An Enable that came before Start returned at once for want of items, so it is made up for
    // here.
    Enable();
}

void BattleSelectUI1::Enable() {
    if (!isInit) return;
    SetItems();
    // The week chosen earlier stays selected when the player comes back to this screen.
    if (selectedItem) {
        m_gripSlide1->SelectUniqueItem(*selectedItem);
    } else {
        SelectLatestOpenWeek();
    }
    isSetScrollPosion = false;
}

void BattleSelectUI1::Redraw() {
    // Centres once for each showing; doing it at every redraw would pull the list back while the
    // player scrolls.
    if (isSetScrollPosion || !selectedItem) return;
    object().GetInChildren<ScrollView>()->Centre(selectedItem->object().Require<Widget>());
    isSetScrollPosion = true;
}

ImagePtr BattleSelectUI1::PictureOf(const CateItem1& week) const {
    size_t place = 0;
    for (const auto& [key, other] : Phases::cates1) {
        // Skipped weeks take no place in Images. With the weeks "a", "test1" and "b", "b" has
        // place 1 and not 2. A skipped week finds no match and ends at the null below.
        if (other->hidden || key.find("test") != std::string::npos) continue;
        if (other.get() == &week) return place < Images.size() ? Images[place] : nullptr;
        ++place;
    }
    return nullptr;
}

void BattleSelectUI1::AddItems() {
    m_gripSlide1->ResetItems(true);
    for (const auto& [key, week] : Phases::cates1) {
        // Test weeks are listed too unless hidden, just without a picture.
        if (!week->hidden) m_gripSlide1->AddItem1("", week, PictureOf(*week), week->label);
    }
}

void BattleSelectUI1::SetItems() {
    for (GripSlideItem1* item : m_gripSlide1->items) {
        const CatePtr week = WeekOf(*item);
        // The fraction is cut, not rounded: 0.5 gives 3 marks, and 0.4 gives 2.4 and so 2.
        item->set_progress(int(week->progress() * kProgressMarks));
        // The lock is a text, and anything but "false" locks, even an empty one.
        item->set_Locked(week->locked != "false");
    }
}

void BattleSelectUI1::SelectLatestOpenWeek() {
    const auto& items = m_gripSlide1->items;
    const auto firstLocked = std::ranges::find_if(items, [](const GripSlideItem1* item) { return item->Locked(); });
    // Takes the item before the first locked one: if the fourth is locked, 3 - 1 gives index 2,
    // the third. With no lock, find_if returns the end and the last week is selected.
    m_gripSlide1->SelectUniqueItem(int(firstLocked - items.begin()) - 1);
}

void BattleSelectUI1::OpenWeek() {
    if (!selectedItem) return;
    Phases::selectedCate1 = WeekOf(*selectedItem);
    if (selectedItem->Locked()) return Audio1::PlayFailure1();
    Audio1::PlayProgressGun1();
    // The next screen reads Phases::selectedCate1 when it is enabled, so that has to be set before
    // this call.
    UIManager::instance->Nav(UIManager::instance->battleSelectUI2, &object());
}

}  // namespace dusk
