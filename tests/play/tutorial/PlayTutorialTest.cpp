/*
 * Plays through the guided first day and the hint on the bonus day as a player would, waiting for
 * each hint's text before doing what it asks. The hints come in a fixed order, aiming, buying,
 * switching guns and throwing, so a test has to pass the earlier ones to reach the one it is
 * about. The rest check when a hint must stay away, give way to another panel or come back.
 */
#include "platform/scene/Scenes.h"
#include "play/tutorial/TutorialUI.h"
#include "shell/TutorialManager.h"
#include "support/PlayTest.h"

namespace dusk {
namespace {

class GuidedPlay : public PlayTest {
protected:
    void StartTutorial() {
        PersistentData::tutorialStep = 0;
        TutorialManager::StartPlayTutorial();
        Do("until scene _LoadingScene\nuntil scene ApocalypticCity1_b_day\nwait 0.1");
        // The waits for hints are long, and a death on the way would end the play.
        MakeUnkillable();
    }
    // Waits up to the given seconds for the text, then one more, because a new hint does not
    // accept its touch at once.
    void AwaitHint(const std::string& text, int seconds) {
        Do("until text '" + text + "' " + std::to_string(seconds) + "\nwait 1");
    }
    void AimAndFire() {
        AwaitHint("Drag left side of the screen to aim", 2);
        // A finger goes down on the left side and moves 20 to the right in two steps, which counts
        // as aiming. The shot then brings on the next hint.
        Do("touch down 1 300 300\ntouch move 1 310 300\ntouch move 1 320 300\ntouch up 1 320 300\nwait 1.5\ntap "
           "BtnFire");
        AwaitHint("Touch here to buy bullets", 11);
    }
    static bool IsHintShown() { return Scenes::FindFirst<TutorialUI>(); }
};

TEST_F(GuidedPlay, LeadsThroughEveryControl) {
    StartTutorial();
    EXPECT_EQ(PersistentData::tutorialStep, 1);
    Do("key Escape");
    EXPECT_FALSE(Shows("Pause"));

    AimAndFire();
    // Escape must not close the panel while the hint still asks for the purchase.
    Do("tap BtnAddAmmo\nwait 1\nkey Escape");
    EXPECT_FALSE(driver.Execute("tap BtnClose")["ok"]) << "the way out must wait for the purchase";
    Do("tap BtnBuy\nwait 1\ntap BtnClose");
    AwaitHint("Touch here to switch guns", 9);
    Do("tap BtnSwitchWeapon");
    AwaitHint("Touch here to throw a grenade", 16);
    Do("tap BtnBomb\nwait 0.1");
    EXPECT_FALSE(IsHintShown());
}

TEST_F(GuidedPlay, LetsAPlayerWithoutMoneyGoOn) {
    Do("set money 0");
    StartTutorial();
    AimAndFire();
    // Without money there is nothing to buy, so BtnClose works straight away.
    Do("tap BtnAddAmmo\nwait 1\ntap BtnClose");
    AwaitHint("Touch here to switch guns", 9);
}

TEST_F(GuidedPlay, AsksForTheBombOnlyOfAPlayerWithFourOrMore) {
    Do("set ownedBombCount 3");
    StartTutorial();
    AimAndFire();
    Do("tap BtnAddAmmo\nwait 1\ntap BtnBuy\nwait 1\ntap BtnClose");
    AwaitHint("Touch here to switch guns", 9);
    // Nearly twice the 16 seconds in which the hint appears for a player with enough bombs.
    Do("tap BtnSwitchWeapon\nwait 31");
    EXPECT_FALSE(IsHintShown());

    Do("set ownedBombCount 4");
    // The hint was held back and not dropped, so it comes as soon as there are four bombs.
    AwaitHint("Touch here to throw a grenade", 16);
}

TEST_F(GuidedPlay, TheBonusHintMakesWayForTheOfferAndTheResult) {
    Do("set gold 10");
    Start(kFirstBonus);
    MakeUnkillable();
    // Just short of the moment the hint is due, which the next wait brackets to within a few
    // seconds.
    Do("wait 44");
    EXPECT_FALSE(IsHintShown());
    AwaitHint("Touch here to switch guns", 2);

    // Large enough to bring up the continue offer in spite of MakeUnkillable.
    Hit(2'000'000);
    Do("wait 0.1");
    EXPECT_FALSE(IsHintShown()) << "over the continue offer";
    Do("tap BtnBuy\nwait 0.1");
    EXPECT_TRUE(IsHintShown());
    Win();
    AwaitResult();
    EXPECT_FALSE(IsHintShown()) << "over the result";
    LeaveResult();
}

TEST_F(GuidedPlay, TheBonusHintIsSparedAPlayerWhoHasSwitched) {
    Start(kFirstBonus);
    MakeUnkillable();
    // The player ends up with the first gun again, so it is the act of switching that counts. The
    // wait goes past the time at which the hint would come.
    Do("tap BtnSwitchWeapon\nwait 1\ntap BtnSwitchWeapon\nwait 46");
    EXPECT_FALSE(IsHintShown());
}

}  // namespace
}  // namespace dusk
