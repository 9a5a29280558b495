#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "shell/MenuRequest.h"

namespace dusk {

class BarUI1;
class DailyReward1;
class LevelUpUI;
class NoticeRate;
class SendDataUI1;

// The navigator of the menu scene. It shows one screen at a time, with at most one overlay over it, and remembers the
// way back.
class UIManager : public Component, public MenuRequest {
public:
    using OnNavBack = Event<>;

    static inline Ref<UIManager> instance;
    static inline Ref<Object> m_OpenedMenu;
    static inline Ref<Object> m_OpenedMenuParent;  // what the overlay has hidden

    Ref<Object> mainUI, battleSelectUI1, battleSelectUI2, deploymentUI, endlessSelectUI, endlessUI;
    Ref<Object> shopUI, equipmentUI;
    Ref<Object> addRemainPlayUI, optionUI;
    Ref<Object> backBlack, nonPlayTutorialCanvas;
    Ref<LevelUpUI> levelUpUI;
    Ref<NoticeRate> noticeRate;
    Ref<DailyReward1> m_dailyReward1;
    Ref<SendDataUI1> m_sendDataUI1;
    Ref<BarUI1> barUI;

    Ref<Object> m_CurrUI;
    std::vector<Ref<Object>> m_parentUIs;
    OnNavBack onNavBack1;

    UIManager() : Component(Order::Manager(0)) {}

    // Shows a screen, and remembers parentUI, which may be none, as the way back.
    void Nav(Object* navUI, Object* parentUI);
    void NavBack();
    void ActiveUI(Object* UI);
    void ShowExitPopup();
    // Writes the basic record a little later.
    void D11() { StartRoutine(PD11()); }

    // Both first close an overlay that is open, and show its parent again.
    static void OpenMenu1(Object* menu, Object* menuParent);
    static void OpenMenu1(Object* navUI);
    static void CloseMenu1();
    static void CloseOpenedMenu1(bool closeOlny);

    static void ShowBarData();

    void Wake() override;
    void Start() override;

private:
    void OpenRequestedScreen();
    static Routine PD11();

    bool m_isShowExitPopup = false;
};

}  // namespace dusk
