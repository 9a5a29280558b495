/*
 * Lists the phases of the week in Phases::selectedCate1 and shows the details of the selected one.
 * Enable rebuilds the list at each showing and selects the phase to play next; the selection event
 * fills the detail panel, and the next Redraw scrolls to the item. Confirming an open phase leads
 * to the deployment screen, which is then given that phase.
 */
#include "menus/BattleSelectUI2.h"

#include "data/phases/Phases.h"
#include "menus/BattleSelectUI1.h"
#include "menus/DeploymentUI1.h"
#include "menus/UIManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/ScrollView.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

using UI1::GripSlide1;
using UI1::GripSlideItem1;

PhasePtr PhaseOf(const GripSlideItem1& item) { return std::any_cast<PhasePtr>(item.m_obj); }

}  // namespace

void BattleSelectUI2::Wake() {
    m_gripSlide1->Init(GripSlide1::kSelectOne, GripSlide1::kVertical);
    m_gripSlide1->onClick1.Add([](GripSlideItem1&) { Audio1::PlayMenuSelected1(); });
    // Details are filled only from this event, so a selection made by Enable and one made by the
    // player take the same path.
    m_gripSlide1->onSelect1.Add({this, [this](GripSlideItem1& item) { SetDetail(*PhaseOf(item)); }});
    slideDifficulty->SetMaximum(Phases::m_maxDifficulty);
    m_btnSelect->OnClick({this, &BattleSelectUI2::ConfirmSelection});
    BindShopAndEquipment();
}

void BattleSelectUI2::Enable() {
    // A week must have been chosen before this screen is enabled, as BattleSelectUI1 does before
    // it navigates here.
    const CateItem1& week = *Phases::selectedCate1;
    // Hidden until a phase is selected, so the details of the week before do not show when there
    // is no next phase.
    detail->SetActive(false);
    m_textTitle->SetText(week.label);
    weekPicture->image = UIManager::instance->battleSelectUI1->Require<BattleSelectUI1>().PictureOf(week);
    // AddItems copies each phase's lock into its item, so the locks have to be settled first.
    Phases::SetLocks();
    AddItems();

    const auto& items = m_gripSlide1->items;
    const auto next =
        std::ranges::find_if(items, [](const GripSlideItem1* item) { return PhaseOf(*item)->m_isNextPlay; });
    // The list holds pointers: the first star gives the pointer, the second the item.
    if (next != items.end()) m_gripSlide1->SelectUniqueItem(**next);
    onEnabled = true;
}

void BattleSelectUI2::Redraw() {
    const GripSlideItem1* selected = m_gripSlide1->selectedItem();
    // The exchange stands first so that the flag is cleared in either case. The list is centred at
    // most once for each showing, and not at all if nothing was selected by then.
    if (!std::exchange(onEnabled, false) || !selected) return;
    m_gripSlide1->object().Require<ScrollView>().Centre(selected->object().Require<Widget>());
}

void BattleSelectUI2::AddItems() const {
    m_gripSlide1->ResetItems(false);
    m_gripSlide1->contentRect->size.y = 0;  // the week before may have been longer
    for (const auto& [key, phase] : Phases::selectedCate1->m_phases) {
        GripSlideItem1& item = m_gripSlide1->AddItem1("", phase, nullptr, phase->m_text);
        // A completed level of 0 gives 1 and one of 2 gives 3, each step being half a star.
        item.set_progress(phase->completedLevel() + 1);  // half a star for a defeat
        // As with the weeks, any text but "false" means locked.
        item.set_Locked(phase->m_locked != "false");
    }
}

void BattleSelectUI2::SetDetail(const PhaseInfo& pi) const {
    const bool isTimed = pi.m_playType == PhaseInfo::playTypeEnum::timeKeep;
    detail->SetActive(true);
    textPhase->text = pi.m_text;
    textMission_txtSub1->SetText(isTimed ? "label_seconds1" : "lable_kills1");
    // A timed phase shows the seconds to survive, cut to whole ones, so 90.5 reads 90; any other
    // shows the number of enemies. The caption above follows the same choice.
    textMission->text = std::to_string(isTimed ? int(pi.m_survivalTime) : pi.enemyCount());
    textMaxDeployment->text = std::to_string(pi.deploySize());
    slideDifficulty->SetValue(pi.m_difficulty);

    // The mark and the reward exclude each other: a phase once completed at level 1 or higher no
    // longer shows its reward.
    const bool isCleared = pi.completedLevel() > 0;
    clearedMark->SetActive(isCleared);
    reward->SetActive(!isCleared);
    textMoney->text = FormatAmount(pi.m_rewardCash);
    textGold->text = FormatAmount(pi.m_rewardGold);
    // Picture and amount go together, so a phase without gold does not show a zero.
    imageGold->SetActive(pi.m_rewardGold > 0);
    ShowPart(textGold, pi.m_rewardGold > 0);
}

void BattleSelectUI2::ConfirmSelection() const {
    const GripSlideItem1* selected = m_gripSlide1->selectedItem();
    // The list lets a locked phase be selected to see its details, so the lock is checked here.
    if (!selected || selected->Locked()) return Audio1::PlayFailure1();
    Audio1::PlayProgressGun1();
    SelectPhase(PhaseOf(*selected));
}

void BattleSelectUI2::SelectPhase(const PhasePtr& pInfo) const {
    UIManager& menus = *UIManager::instance;
    menus.Nav(menus.deploymentUI, &object());
    // The phase is handed over after Nav returns, so code of the deployment screen that runs
    // inside Nav cannot count on having it yet.
    menus.deploymentUI->Require<DeploymentUI1>().Init(pInfo);
}

}  // namespace dusk
