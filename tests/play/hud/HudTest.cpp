/*
 * Drives the play's screens through scripted taps and keys, then reads back the visible texts, the
 * saved data and the play's state. The fixtures run shared checks with two input modes, while
 * single tests cover the shop panels, the ammunition icons, the clock and the combo banner. Most
 * values that shape a play, such as money or an empty gun, are set before Start, because the play
 * takes them up as it begins. Time passes only through the waits in the scripts and the frames
 * their commands take.
 */
#include "data/text/LanguageData1.h"
#include "platform/core/Device.h"
#include "platform/ui/Picture.h"
#include "play/hud/EnemyUI.h"
#include "play/hud/MobileInputUI.h"
#include "play/hud/ShowMobileUI.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

class Hud : public PlayTest {
protected:
    using PlayTest::PlayTest;

    // Walks through nested screens with one Escape at a time. The first closes the ammunition
    // panel and time runs again, the next pauses, and later ones close the quit question and then
    // the pause itself.
    void ExpectOneThingForEachBack() {
        Start(kEliminationDay);
        Do("tap BtnAddAmmo\nkey Escape\nwait 0.1");
        EXPECT_FALSE(PlayUIManager::instance->m_addAmmoUI->activeSelf());
        EXPECT_EQ(Time::scale, 1);

        Do("key Escape\nwait 0.1");
        // Pausing a play that is already paused must not put up a second panel.
        PlayUIManager::PausePlay(true);
        EXPECT_EQ(TimesShown("Pause"), 1);
        // Escape here takes back the question that Quit raised and leaves the pause beneath it,
        // with time still stopped.
        Do("tap Quit\nkey Escape\nwait 0.1");
        EXPECT_EQ(TimesShown("Pause"), 1);
        EXPECT_EQ(Time::scale, 0);

        Do("key Escape\nwait 0.1");
        EXPECT_FALSE(Shows("Pause"));
        EXPECT_EQ(Time::scale, 1);
    }

    void ExpectNothingClipped() {
        const nlohmann::json elements = Do("wait 0.05\nui")["elements"];
        for (const auto& element : elements) {
            EXPECT_FALSE(element["clipped"]) << element;
            // Elements that take no taps may reach past the screen's edge. Those that do must lie
            // wholly inside it, or part of them could not be touched.
            if (!element["tappable"]) continue;
            const auto [x, y, width, height] = element["rect"].get<std::array<float, 4>>();
            EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= Screen::width && y + height <= Screen::height) << element;
        }
    }
};

class DesktopHud : public Hud {
protected:
    DesktopHud() : Hud({.inputMode = InputMode::mouse}) {}
};

TEST_F(Hud, EachBackDoesOneThing) { ExpectOneThingForEachBack(); }
TEST_F(DesktopHud, EachBackDoesOneThing) { ExpectOneThingForEachBack(); }

TEST_F(DesktopHud, SpaceFiresAndBThrows) {
    Start(kEliminationDay);
    Do("key Space 0.5\nkey B\nwait 0.1");
    EXPECT_LT(Play()["magazine"], 30);
    EXPECT_EQ(PersistentData::ownedBombCount, 4);
}

TEST_F(Hud, PressesDoNotCarryIntoTheNextPlay) {
    // These flags are static and outlive a play, so a press left over from the last one would fire
    // or throw at the start of the next.
    MobileInputUI::m_isFire1 = MobileInputUI::m_isFire2 = MobileInputUI::m_isBomb = true;
    Start(kEliminationDay);
    EXPECT_EQ(Play()["magazine"], 30);
    EXPECT_EQ(PersistentData::ownedBombCount, 5);
}

TEST_F(Hud, PanelsSellOnlyWhatThePlayerCanPayFor) {
    const int price = ItemManager::WeaponDefinition("arms@smg")->m_AmmoMoney * 30;
    // One short of two purchases. The first leaves price - 1, so the second tap on BtnBuy must be
    // refused.
    Do("set ownedBombCount 0\nset gold 9\nset money " + std::to_string(2 * price - 1));
    Start(kEliminationDay);
    const int reserve = Play()["reserve"];

    Do("tap BtnAddAmmo\ntap BtnBuy\ntap BtnBuy\ntap BtnClose");
    EXPECT_EQ(PersistentData::money, price - 1);
    // A single purchase adds 90 rounds to the reserve. A second would have shown 180 more.
    EXPECT_TRUE(Shows("30 / " + std::to_string(reserve + 90)));
    EXPECT_EQ(OwnedWeapons(true).GetItemByModelKey("arms@smg")->ammo, reserve + 90);

    // A bomb costs 5 gold: 9 pays for one and leaves 4, too little for the second tap.
    Do("tap ImageAdd\ntap BtnBuy\ntap BtnBuy\ntap BtnClose");
    EXPECT_EQ(PersistentData::gold, 4);
    EXPECT_EQ(PersistentData::ownedBombCount, 1);
    Do("tap BtnBomb\nwait 0.1");
    EXPECT_EQ(PersistentData::ownedBombCount, 0);
}

TEST_F(Hud, AnEmptyGunPulsesItsAmmunitionUntilMoreIsBought) {
    // The magazine is filled from the owned rounds, so with none owned both magazine and reserve
    // start at 0.
    ItemManager::ownedWeapons->GetItemByModelKey("arms@smg")->ammo = 0;
    Start(kEliminationDay);
    const auto icons = ShowMobileUI::instance->m_hudBullet->GetAllInChildren<Picture>();
    ASSERT_FALSE(icons.empty());
    ASSERT_EQ(Play()["magazine"], 0);
    ASSERT_EQ(Play()["reserve"], 0);
    Picture& icon = *icons.front();
    std::set<float> seen;
    // Steps this short catch the separate levels of the pulse. The set keeps each alpha once and
    // in order, so its ends are the faintest and the brightest.
    for (int step = 0; step < 60; ++step) {
        Do("wait 0.01");
        seen.insert(icon.color.a);
    }
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_GE(seen.size(), 7) << "every level from none to full";
    const float full = *seen.rbegin();

    Do("tap BtnAddAmmo\ntap BtnBuy\ntap BtnClose\nwait 0.3");
    EXPECT_FLOAT_EQ(icon.color.a, full);
}

TEST_F(Hud, TheClockShowsMinutesAndThenACountdown) {
    Start(kSurvivalDay);
    // Fractions of a second are dropped: 65.9 becomes 65, which is one minute and five seconds.
    ShowMobileUI::SetRemainTime(65.9f);
    EXPECT_EQ(TimesShown("1 : 05"), 1);
    ShowMobileUI::SetRemainTime(-3);
    // A negative time is shown as zero, and near the end the same text stands in two places, the
    // clock and the countdown.
    EXPECT_EQ(TimesShown("0 : 00"), 2);
}

TEST_F(Hud, TheComboBannerAddsUpUntilTheComboBreaks) {
    Start(kEliminationDay);
    EnemyUI::ShowCombo(14, 1200, 0);
    // The fifteenth step brings gold and no cash, so the banner must keep the 1,200 from the step
    // before.
    EnemyUI::ShowCombo(15, 0, 1);
    EXPECT_TRUE(Shows("1,200"));
    EnemyUI::ShowCombo(-1, 0, 0);
    Do("wait 1.5");
    EXPECT_FALSE(EnemyUI::instance->m_rectCombo->activeSelf());
    // Had the old sum survived the break, this would read 1,277.
    EnemyUI::ShowCombo(1, 77, 0);
    EXPECT_TRUE(Shows("77"));
}

TEST_F(DesktopHud, EverythingFitsEveryShapeInBothLanguages) {
    Do("set gold 1000\nset ownedBombCount 0");
    for (const int language : {LanguageData1::kEnglish, LanguageData1::kKorean}) {
        // A narrow 4:3 screen and a very wide one. Size and language are set before Start, so the
        // screens are built for them.
        for (const auto& [width, height] : {std::pair{800, 600}, {2560, 1080}}) {
            Screen::width = width;
            Screen::height = height;
            LanguageData1::SelectLanguage(language);
            Start(kEliminationDay);
            // Huge sums make the numbers on the result as long as they are likely to get.
            GamePlayManager::phasePoints.KillEnemy(1'000'000, 2'000'000);
            for (const char* button : {"BtnAddAmmo", "ImageAdd", "BtnHudPause"}) {
                Do(std::string("tap ") + button);
                ExpectNothingClipped();
                Do("key Escape");
            }
            // The hit kills the player, and the gold set above is enough for the offer to
            // continue, so that panel is measured before BtnClose turns it down and brings the
            // result.
            Hit(10'000);
            ExpectNothingClipped();
            Do("tap BtnClose");
            AwaitResult();
            ExpectNothingClipped();
        }
    }
}

}  // namespace
}  // namespace dusk
