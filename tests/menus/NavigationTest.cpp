/*
 * Checks how UIManager keeps the way back through full screens and how overlays replace one
 * another. Tests mix real taps and keys with direct Nav, NavBack and OpenMenu1 calls, then look at
 * the current screen, the opened menu or the visible texts.
 */
#include "menus/UIManager.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

class Navigation : public MenuScreensTest {
protected:
    static UIManager& menus() { return *UIManager::instance; }
    static std::string Screen() { return menus().m_CurrUI->name; }
};

TEST_F(Navigation, BackRetracesTheWayAndThenAsksOnceBeforeLeaving) {
    Do("tap Play\ntap Play\ntap Select\ntap BtnAddGold");
    for (const char* screen : {"ShopUI", "DeploymentUI", "BattleSelectUI2", "BattleSelectUI1"}) {
        EXPECT_EQ(Screen(), screen);
        Do("key Escape");
    }
    EXPECT_EQ(Screen(), "MainUI");

    Do("tap BtnBack");
    // This is a second Back right after the button, and it must not stack another exit prompt on
    // the first.
    menus().NavBack();
    EXPECT_EQ(TimesShown("Exit Game?"), 1);
    Do("key Escape");
    EXPECT_FALSE(Shows("Exit Game?"));

    Do("key Escape");
    driver.Execute("tap Yes");
    EXPECT_TRUE(Process::isQuitting);
}

TEST_F(Navigation, ScreensThatLeadToEachOtherAreRememberedOnce) {
    Object* weeks = menus().battleSelectUI1;
    Object* endless = menus().endlessSelectUI;
    menus().Nav(weeks, nullptr);
    for (int round = 0; round < 2; ++round) {
        menus().Nav(endless, weeks);
        menus().Nav(weeks, endless);
    }
    // Six moves have been made by now, yet two Backs reach the main screen, because returning to a
    // remembered screen does not add it again.
    menus().Nav(endless, weeks);
    Do("key Escape");
    EXPECT_EQ(Screen(), "BattleSelectUI1");
    Do("key Escape");
    EXPECT_EQ(Screen(), "MainUI");
}

TEST_F(Navigation, AnOverlayClosesTheOneBeforeItAndGivesBackWhatThatHid) {
    // The overlay hides the main screen while it is open. Opening Options must first undo that, or
    // the main screen would stay hidden once both are closed.
    UIManager::OpenMenu1(menus().addRemainPlayUI, menus().mainUI);
    Do("tap BtnOption");
    EXPECT_FALSE(menus().addRemainPlayUI->activeSelf());
    EXPECT_TRUE(menus().mainUI->activeSelf());

    Do("tap BtnBack");
    EXPECT_FALSE(Shows("Options"));
    EXPECT_FALSE(Shows("Exit Game?"));
}

TEST_F(Navigation, TheBarFollowsEverySave) {
    Do("set money 1234567\nset gold 1000\nset xpScore 999");
    for (const char* text : {"1,234,567", "1,000", "999 / 1,000", "Level 0", "10 / 10"})
        EXPECT_TRUE(Shows(text)) << text;

    Do("tap BtnRemainPlay");
    // At 10 / 10 the button opens nothing; with 7 plays left it opens the refill menu.
    EXPECT_FALSE(UIManager::m_OpenedMenu) << "there is nothing to refill";
    Do("set remainPlayCount 7\ntap BtnRemainPlay");
    EXPECT_EQ(UIManager::m_OpenedMenu, menus().addRemainPlayUI.get());
    EXPECT_TRUE(Shows("7 / 10"));
}

}  // namespace
}  // namespace dusk
