/*
 * Moves the player between the menu's screens. Wake hides the screens and panels, then Start makes
 * mainUI current and opens the screen named by option, if there is one. Nav and NavBack change
 * screens through ActiveUI, which keeps m_CurrUI, while m_parentUIs records where Back leads. The
 * overlay is kept apart in static fields, and both Nav and NavBack deal with it before they touch
 * a screen.
 */
#include "menus/UIManager.h"

#include "data/phases/Phases.h"
#include "data/player/PersistentData.h"
#include "menus/BarUI1.h"
#include "menus/DailyReward1.h"
#include "menus/EndlessUI.h"
#include "menus/LevelUpUI.h"
#include "menus/NoticeRate.h"
#include "platform/core/Device.h"
#include "platform/input/BackHandler.h"
#include "shell/Audio1.h"
#include "shell/MainManager1.h"
#include "shell/PlayRequest.h"
#include "shell/TutorialManager.h"
#include "uikit/MessageManager.h"

namespace dusk {

using UI1::PopupUI1;

void UIManager::Wake() {
    instance = this;
    barUI = object().Child("BarUI").Require<BarUI1>();
    barUI->object().SetActive(true);
    mainUI->SetActive(true);
    for (const Ref<Object>& screen : {battleSelectUI1, battleSelectUI2, shopUI, deploymentUI, equipmentUI,
                                      addRemainPlayUI, optionUI, backBlack, endlessSelectUI, endlessUI}) {
        screen->SetActive(false);
    }
    ShowPart(levelUpUI, false);
    ShowPart(noticeRate, false);
    ShowPart(m_dailyReward1, false);
    levelUpUI->Init();
    noticeRate->Init();
    // Tied to onSaved, so the bar follows the saved figures without a call from the code that
    // changes them.
    PersistentData::onSaved.Add({this, ShowBarData});
}

void UIManager::Start() {
    if (MainManager1::m_loadFailure) return;
    const auto onBack = [this] {
        if (!TutorialManager::isTutorial) NavBack();
    };
    object().Add<BackHandler>(BackHandler::Level::screen, Callback<>(this, onBack));

    // mainUI must become current first. Nav hides only m_CurrUI, so mainUI would otherwise stay
    // visible along with the requested screen.
    ActiveUI(mainUI);
    ShowBarData();
    OpenRequestedScreen();
    option.clear();
}

void UIManager::OpenRequestedScreen() {
    if (option == "EndPlay" && PersistentData::tutorialStep >= 2) {
        Phases::CheckNextCate1();
        Nav(battleSelectUI2, battleSelectUI1);
        LevelUpUI::CheckLevelUp();
    } else if (option == "EndPlay_Endless") {
        EndlessUI::m_currEndlessKind = PlayRequest::m_endlessKind;
        Nav(endlessUI, endlessSelectUI);
        LevelUpUI::CheckLevelUp();
    }
}

void UIManager::Nav(Object* navUI, Object* parentUI) {
    // Passing true leaves the overlay's parent hidden, since another screen is about to take over.
    if (m_OpenedMenu) CloseOpenedMenu1(true);
    reservedNav.clear();
    if (navUI == m_CurrUI) return;

    ActiveUI(navUI);
    // A parent is listed only once, so going to and fro between two screens does not lengthen the
    // way back.
    const bool isKnown = std::ranges::count(m_parentUIs, parentUI, &Ref<Object>::get) > 0;
    if (parentUI && parentUI != navUI && !isKnown) m_parentUIs.emplace_back(parentUI);
}

// The screen gone back to stays in m_parentUIs until the next Back. From battleSelectUI2 with only
// battleSelectUI1 listed, the first Back shows battleSelectUI1, the second drops it, finds the
// list empty and shows mainUI, and a third asks about leaving.
void UIManager::NavBack() {
    if (PopupUI1::isOpened) return;
    Audio1::PlayMenuSelected1();
    if (m_OpenedMenu) return CloseOpenedMenu1(false);

    if (m_CurrUI == mainUI) {
        ShowExitPopup();
    } else if (m_parentUIs.empty()) {
        return ActiveUI(mainUI);
    } else {
        while (!m_parentUIs.empty() && m_parentUIs.back() == m_CurrUI) m_parentUIs.pop_back();
        ActiveUI(m_parentUIs.empty() ? mainUI : m_parentUIs.back());
    }
    onNavBack1();
}

void UIManager::ActiveUI(Object* UI) {
    UI->SetActive(true);
    if (m_CurrUI && m_CurrUI != UI) m_CurrUI->SetActive(false);
    m_CurrUI = UI;
}

void UIManager::ShowExitPopup() {
    // The flag stays set until an answer comes, so a second call cannot put up another popup.
    if (std::exchange(m_isShowExitPopup, true)) return;
    const auto onAnswer = [this](PopupUI1::ResultEnum result) {
        Audio1::PlayMenuSelected1();
        m_isShowExitPopup = false;
        if (result != PopupUI1::ResultEnum::confirm) return;
        Process::Quit();  // first, so that a disk that cannot be written does not hold the player in the game
        PersistentData::SaveBasicData();
    };
    MessageManager::popup1().ShowPopup("label_exit_game1", PopupUI1::ButtonTypeEnum::yes_no, {this, onAnswer});
}

Routine UIManager::PD11() {
    co_await Seconds(3.9f);
    PersistentData::SaveBasicData();
}

void UIManager::OpenMenu1(Object* menu, Object* menuParent) {
    // The old overlay's parent has to be shown again before the fields below are overwritten, or
    // it would stay hidden.
    if (m_OpenedMenu && m_OpenedMenu != menu) CloseOpenedMenu1(false);
    m_OpenedMenu = menu;
    m_OpenedMenuParent = menuParent;
    menu->SetActive(true);
    menuParent->SetActive(false);
}

void UIManager::OpenMenu1(Object* navUI) {
    if (m_OpenedMenu && m_OpenedMenu != navUI) CloseOpenedMenu1(false);
    m_OpenedMenu = navUI;
    Audio1::PlayMenuSelected1();
    navUI->MoveToLast();
    navUI->SetActive(true);
}

void UIManager::CloseMenu1() {
    if (m_OpenedMenu) m_OpenedMenu->SetActive(false);
    m_OpenedMenu = nullptr;
}

void UIManager::CloseOpenedMenu1(bool closeOlny) {
    // CloseMenu1 leaves m_OpenedMenuParent alone, so the parent can still be shown here before it
    // is forgotten.
    CloseMenu1();
    if (m_OpenedMenuParent && !closeOlny) m_OpenedMenuParent->SetActive(true);
    m_OpenedMenuParent = nullptr;
}

void UIManager::ShowBarData() {
    // Being static, this can be called with no menu or bar in place, and then does nothing.
    if (!instance || !instance->barUI) return;
    BarUI1& bar = *instance->barUI;
    bar.ShowPlayerLevel(PersistentData::level(), PersistentData::nextLevelXPScore(),
                        PersistentData::maxNextLevelXPScore());
    bar.ShowGold(PersistentData::gold);
    bar.ShowMoney(PersistentData::money);
    bar.ShowRemainPlay(PersistentData::remainPlayCount);
}

}  // namespace dusk
