#include "shell/TutorialManager.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "platform/core/Numbers.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

constexpr int kPlayStep = 0;
constexpr int kMenuStep = 1;
constexpr int kDoneStep = 100;

void Refund(int money) { PersistentData::money = SaturatingAdd(PersistentData::money, money); }

// Takes back what an unfinished menu tutorial bought, so that it can be played again from its start.
void ResetInventory() {
    PersistentData::ownedBombCount = 5;
    PersistentData::remainPlayCount = 10;

    OwnedWeapons& weapons = *ItemManager::ownedWeapons;
    const WeaponInfo* smg = ItemManager::sellWeapons().At("arms@smg");
    const auto owned = weapons.GetItemByModelKey("arms@smg");
    if (!owned) {
        weapons.DeleteAll();
        weapons.Add(smg, smg->m_basicAmmo);
    } else if (owned->count > 1) {
        owned->count = 1;
        weapons.Modify(owned);
        Refund(smg->m_money);
    }

    if (!ItemManager::ownedSoldiers->list.empty()) {
        ItemManager::ownedSoldiers->DeleteAll();
        Refund(ItemManager::sellSoldiers().At("Rebel1")->m_money);
    }

    EquipedWeapons& hands = *PersistentData::itemManager->equipedWeapons;
    if (!hands.list.empty()) hands.DeleteAll();
}

}  // namespace

int TutorialManager::Check() {
    const int step = PersistentData::tutorialStep;
    isTutorial = step == kPlayStep || step == kMenuStep;
    if (step == kMenuStep) ResetInventory();
    if (step == kPlayStep) StartPlayTutorial();
    return step;
}

void TutorialManager::StartPlayTutorial() {
    isTutorial = true;
    const auto category = std::make_shared<CateItem1>("Tutorial", "", 1, true);
    const PhasePtr phase =
        Phases::AddPhase(*category, "ApocalypticCity1_b_day", "Tutorial", 0, "", -2, PhaseInfo::PointTypeEnum::shorts);
    phase->SetFastDogRatio(0, 0);
    phase->SetLevels(1, 1);
    phase->m_waveDelay = 5;
    phase->m_spawnTimes = {5, 5, 5};
    phase->m_bonusEquipedWeapons = ItemManager::GetExtraEquipedWeapons({"arms@SCrifle", "arms@shotgun2"}, {210, 100});
    Phases::SetPhaseInfo(*phase, Phases::PhaseKindEnum1::basic1);
    MainManager1::StartPlay(phase);
}

void TutorialManager::EndTutorial() {
    isTutorial = false;
    ClearUIs();
    PersistentData::tutorialStep = kDoneStep;
}

}  // namespace dusk
