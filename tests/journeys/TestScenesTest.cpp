// Opens each test scene as a developer would, and works its controls.

#include <gmock/gmock.h>

#include <filesystem>

#include "data/player/PersistentData.h"
#include "menus/UIManager.h"
#include "menus/older/OptionUI1_2020_05_04.h"
#include "platform/animation/Animator.h"
#include "platform/core/Paths.h"
#include "platform/input/Input.h"
#include "platform/particles/Particles.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/services/Desktop.h"
#include "platform/services/GameServices.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/TextField.h"
#include "play/debug/Character1.h"
#include "play/debug/playercontroller.h"
#include "play/enemies/EnemyAnim.h"
#include "play/enemies/EnemyHealth.h"
#include "play/older/ShowEndPlayUI_2020_05_04.h"
#include "play/older/_EnemyMovement1.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "shell/GPGSManager.h"
#include "shell/MainManager1.h"
#include "shell/debug/FPSDisplay.h"
#include "shell/debug/GPGSTest.h"
#include "shell/debug/MobileBloom1.h"
#include "shell/older/_SceneController.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "uikit/PopupUI1.h"

namespace dusk {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

// Starts every test in the list of test scenes, with the mouse as input. A test opens its scene
// from there with Open, works the controls through Do and reads the objects of the scene directly.
class TestScenes : public GameTest {
protected:
    TestScenes() : GameTest({.inputMode = InputMode::mouse}, "TestScenes") {}

    // A scene that needs the player opens twice, with start-up between.
    void Open(const std::string& scene) { Do("wait 0.1\ntap " + scene + "\nwait 1\nuntil scene " + scene); }

    template <class T>
    static T& The() {
        // The scene must be open and hold a T. With several of them, this is the first one found.
        return *Ref<T>(Scenes::FindFirst<T>());
    }
    static Object& Named(const std::string& name) { return *Ref(Scenes::Find(name)); }
    // Returns the label's own string and not a copy. Copy it when the old text is needed after the
    // label has changed or its scene has gone.
    static const std::string& TextOf(const std::string& name) { return Named(name).Require<Label>().text; }
    void Expect(const std::string& text) { Do("until text \"" + text + "\" 5"); }

    // The mean of the colour bytes of a new frame, within shares of the screen.
    double Brightness(Rect part = {0, 0, 1, 1}) {
        const ImagePtr shot = host.Screenshot();
        const std::vector<std::uint8_t> bytes = shot->Pixels();
        const Vec2 size(shot->width(), shot->height());
        double sum = 0, count = 0;
        // Looks at every seventh pixel to save time. Here i counts pixels and not bytes, row by
        // row from the top.
        for (size_t i = 0; i < bytes.size() / 4; i += 7) {
            // Turns the index into a column and a height counted from the bottom. In a picture
            // 1280 wide, i = 1281 is column 1 of the second row, so y is the height less 2.
            const Vec2 pixel(i % shot->width(), shot->height() - 1 - i / shot->width());
            if (!part.Contains(pixel / size)) continue;
            // Adds red, green and blue and leaves out the fourth byte, which is why the count
            // grows by three. The part must hold at least one of the sampled pixels, or the mean
            // is zero divided by zero.
            sum += bytes[4 * i] + bytes[4 * i + 1] + bytes[4 * i + 2];
            count += 3;
        }
        return sum / count;
    }
};

TEST_F(TestScenes, EachServiceAnswers) {
    // The page is one character longer than the log is expected to show: the check near the end
    // wants a line break straight after the thousandth letter, where the b would be.
    LoopbackServer server([](const auto&) { return LoopbackServer::Response{.body = std::string(1000, 'a') + "b"}; });
    // The address has to be in the settings before the scene opens, so that the page is fetched
    // from this server.
    RemoteSettings::Accept(nlohmann::json{{"privacy_policy1", server.Url("/privacy")}}.dump());
    Open("TestServices");
    // Reads the log half a second after the commands. New entries are expected at its top, which
    // is why the checks look at the start of the text.
    const auto newest = [&](const std::string& commands) {
        Do(commands + "\nwait 0.5");
        return TextOf("Log");
    };

    EXPECT_TRUE(GPGSManager::isLogin());
    EXPECT_TRUE(The<GPGSTest>().m_userImage->image);
    EXPECT_EQ(TextOf("DeviceId"), Desktop::DeviceId());
    EXPECT_THAT(newest("tap btnSetScore\ntap btnSetScore2"), StartsWith("> Score 3000 taken"));
    EXPECT_EQ(GameServices::Board(MainManager1::boardID_HighScoreEndless).at(0).score, 3000);
    EXPECT_THAT(newest("ads finished\ntap btnAd_reward_show"), HasSubstr("> Advert finished"));
    EXPECT_THAT(newest("ads none\ntap btnAd_load_all\ntap btnAd_interstitial_show"), HasSubstr("No such advert"));

    Do("tap btnShare1\ntap btnShare2\ntap btnPost1");
    EXPECT_TRUE(std::filesystem::exists(Paths::DataDir() + "/cache/share.png"));
    EXPECT_THAT(Desktop::lastShared, HasSubstr("A test of sharing."));
    driver.Await("the page", [] { return TextOf("Log").starts_with("> " + std::string(1000, 'a') + "\n"); });
    Do("tap btnBack");
    EXPECT_TRUE(Process::isQuitting);
}

TEST_F(TestScenes, StoredScoresComeBackAndADamagedListReadsAsEmpty) {
    Open("TestServices");
    Do("tap AddScore\ntap AddScore\ntap Restart\nwait 0.1");
    EXPECT_EQ(TextOf("Tally"), "2 stored, the last 200");

    // Replaces the stored list while the scene is open. Restart makes it read the store again, and
    // the damaged value must count as no scores rather than stop the scene.
    Preferences::SetString("HighScore", "bm90IGEgbGlzdA==");
    Do("tap Restart\nwait 0.1");
    EXPECT_THAT(TextOf("Tally"), StartsWith("0 stored"));
}

TEST_F(TestScenes, EnemiesPlayWhatTheButtonsAsk) {
    Open("TestEnemies");
    // Collects the animation state of each enemy half a second after the tap. The check for ten
    // also keeps the Each matchers below from passing on an empty list.
    const auto statesAfter = [&](const std::string& button) {
        Do("tap " + button + "\nwait 0.5");
        std::vector<std::string> states;
        for (EnemyAnim* anim : Scenes::FindAll<EnemyAnim>()) states.emplace_back(anim->m_animator->stateName());
        EXPECT_EQ(states.size(), 10u);
        return states;
    };

    // The buttons count from one and the states from zero, so btnWalk2 asks for Walk1 and
    // btnDeath3 for Death2.
    EXPECT_THAT(statesAfter("btnWalk2"), testing::Contains("Walk1"));
    EXPECT_THAT(statesAfter("btnAttack2"), Each("Attack1"));
    EXPECT_THAT(statesAfter("btnDeath3"), Each("Death2"));
    EXPECT_THAT(statesAfter("btnStart"), Each(testing::AnyOf("Idle", "Walk1")));

    const auto anyStrikes = [] {
        const auto strikes = [](EnemyAnim* anim) { return anim->m_animator->stateName().starts_with("Attack"); };
        return std::ranges::any_of(Scenes::FindAll<EnemyAnim>(), strikes);
    };
    driver.Await("an enemy at the end of the test path", anyStrikes, 90);
}

TEST_F(TestScenes, AClickedEnemyFlinchesAndBleedsButIsNotHurt) {
    Open("TestEnemies");
    // The enemies must stand still, or the point worked out below would no longer be over the body
    // when the touch arrives.
    Do("tap btnStop\nwait 1");
    EnemyHealth& enemy = The<EnemyHealth>();
    // Projects the centre of the first body collider to the screen, so that the touch lands on the
    // enemy wherever the camera shows it.
    const Vec3 trunk = Camera::Main()->ToScreen(enemy.m_bodyCollider.front()->bounds().center);
    Do("touch down 0 " + std::to_string(trunk.x) + " " + std::to_string(trunk.y) + "\nwait 0.05");

    EXPECT_THAT(std::string(enemy.m_enemyAnim->m_animator->stateName()), StartsWith("Hit"));
    EXPECT_EQ(enemy.currentHealth, enemy.m_maxHealth);
    const auto isBlood = [&](Particles* effect) {
        // Only effects within one unit of this enemy's centre count, so those elsewhere in the
        // scene do not disturb the result.
        return glm::distance(effect->object().position(), enemy.center()) < 1;
    };
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<Particles>(), isBlood), 1);
}

TEST_F(TestScenes, TheOverlaysShowAndChangeThePicture) {
    Open("TestGraphics");
    // One frame at 90 frames a second takes 1000 / 90, or about 11.1 ms.
    EXPECT_EQ(The<FPSDisplay>().text(), "11.1 ms (90 fps) scale: 1");

    Do("tap ToggleHdr\nkey X");
    EXPECT_TRUE(Camera::Main()->hdr);
    EXPECT_EQ(Graphics::qualityLevel, 0);
    Do("key Z");
    EXPECT_EQ(Graphics::qualityLevel, 1);

    const Light& lamp = Named("FlickeringLamp").Require<Light>();
    const float intensity = lamp.intensity;
    // The tap lands in the middle of the slider, hence the bloom of about one half. The O key then
    // changes the lamp and hides the slider.
    Do("tap SliderBloom\nkey O");
    EXPECT_NE(lamp.intensity, intensity);
    EXPECT_NEAR(The<MobileBloom1>().BloomAmount, 0.5f, 0.02f);
    EXPECT_FALSE(Scenes::Find("SliderBloom"));
    // Each call takes a new frame. Keeping the first result in a variable fixes the order of the
    // two, as the picture is expected to grow brighter from one to the next.
    const double firstFrame = Brightness();
    EXPECT_GT(Brightness(), firstFrame + 1);
}

TEST_F(TestScenes, TheCameraTurnsAtTheEdgesUpToItsLimits) {
    Open("TestGraphics");
    // The angle is wrapped to a signed one, so that a turn to the left reads as -20 and not as
    // 340.
    const auto yawAfter = [&](const std::string& commands) {
        Do(commands);
        return WrapSigned(Camera::Main()->object().euler().y);
    };
    EXPECT_NEAR(yawAfter("touch down 0 200 200\nwait 1"), 0, 0.01f);
    // Half a second at the left edge turns the camera by 20 degrees, or 40 a second. Two more
    // seconds would add 80, so the next value shows the limit. The way back from -49.9 to 49.9
    // takes about 2.5 seconds, well within the 4 allowed.
    EXPECT_NEAR(yawAfter("touch move 0 20 200\nwait 0.5"), -20, 1);
    EXPECT_NEAR(yawAfter("wait 2"), -49.9f, 0.2f);
    EXPECT_NEAR(yawAfter("touch move 0 1260 200\nwait 4"), 49.9f, 0.2f);
}

TEST_F(TestScenes, TheWalkerRunsJumpsTakesStairsAndCrouchesUnderTheRoof) {
    Open("TestWalker");
    Object& walker = Named("Walker");
    // Sets the walker down just above the ground and lets him settle for half a second before the
    // commands run, so that the fall does not mix with the movement under test.
    const auto walkFrom = [&](Vec3 start, const std::string& commands) {
        walker.SetPosition(start);
        Do("wait 0.5\n" + commands);
        return walker.position();
    };

    EXPECT_NEAR(walkFrom({0, 0.1f, 0}, "key W 1").z, 4, 0.1f);
    // Set directly on the input, so the button stays down through the commands until it is
    // released below. While it is held, W covers 7 units in a second instead of 4, but S still
    // covers 4.
    InputFeed::SetMouseButton(MouseButton::secondary, true);
    EXPECT_NEAR(walkFrom({0, 0.1f, 0}, "key W 1").z, 7, 0.1f);
    EXPECT_NEAR(walkFrom({0, 0.1f, 0}, "key S 1").z, -4, 0.1f);
    InputFeed::SetMouseButton(MouseButton::secondary, false);

    EXPECT_GT(walkFrom({0, 0.1f, 0}, "key Space 0.45").y, 0.9f);
    // Space is held past the landing. The low height at the end shows that holding it does not
    // start another jump straight away.
    Do("key Space 0.9");
    EXPECT_LT(walker.position().y, 0.1f) << "it jumped again too soon";
    EXPECT_NEAR(walkFrom({12.5f, 0.1f, 5}, "key W 2").y, 1.5f, 0.1f);

    // At 4 units a second the walker would get from z = 6 to 10, but standing upright he is
    // stopped before 8.
    EXPECT_LT(walkFrom({-10, 0.1f, 6}, "key W 1").z, 8);
    // Goes on from where he was stopped. The second press of C asks him to stand up, yet the
    // height below is still the crouching one, because he is under the roof.
    Do("key C\nkey W 1\nkey C");
    EXPECT_GT(walker.position().z, 9);
    EXPECT_LT(The<WalkingBody>().height, 1.3f);

    const Vec3 turned = walkFrom({0, 0.1f, 0}, "touch down 0 100 400\ntouch up 0 640 400\nkey W 1");
    // He started above the origin, so his position can also be read as the direction he walked in.
    EXPECT_NEAR(YawOf(turned), 90, 1);
}

TEST_F(TestScenes, TheWalkerClimbsTheTowerAndTwoFallsKillHim) {
    Open("TestWalker");
    // A Ref and not a plain reference, because the second fall destroys the walker and the test
    // has to be able to ask whether he is still there.
    const Ref<playercontroller> walker = The<playercontroller>();
    // Climbs for 3.4 seconds to a height of 8, steps off sideways and waits for the landing.
    const auto climbAndStepOff = [&] {
        walker->object().SetPosition({8.5f, 0.1f, 10});
        Do("key W 3.4");
        EXPECT_NEAR(walker->object().position().y, 8, 0.1f);
        Do("key A 0.7\nwait 1.3");
    };

    climbAndStepOff();
    EXPECT_NEAR(std::stoi(walker->healthText->text), 40, 3);
    EXPECT_GT(walker->painFlash->color.a, 0);
    const float hurt = walker->hitpoints;
    Do("wait 1");
    // One second of waiting gives back about regen points. The fall that follows is deadly in
    // spite of them.
    EXPECT_NEAR(walker->hitpoints, hurt + walker->regen, 0.5f);

    climbAndStepOff();
    EXPECT_FALSE(walker);
    Expect("You died");
}

TEST_F(TestScenes, TheViewerArmsTurnsAndShowsItsCharacter) {
    Open("TestViewer");
    Character1& viewer = The<Character1>();
    const Vec3 grip = Named("Rifle").Descendant("equipPoint").position();
    EXPECT_LT(glm::distance(grip, viewer.m_equipPoint->position()), 0.001f);
    EXPECT_FALSE(viewer.m_animator->enabled());

    const Vec3 facing = viewer.object().forward();
    Do("key D 0.5");
    // The difference is wrapped as well, so the result holds whichever way the character faced at
    // first. Half a second gives 45 degrees, or 90 a second.
    EXPECT_NEAR(WrapSigned(YawOf(viewer.object().forward()) - YawOf(facing)), 45, 1.5f);
    // The animator starts switched off and has to be turned on before the keys can bring it to
    // Reload and Fire.
    Do("tap ToggleAnimator\nkey R");
    EXPECT_EQ(viewer.m_animator->stateName(), "Reload");
    Do("key Space");
    EXPECT_EQ(viewer.m_animator->stateName(), "Fire");
    const float pitch = viewer.m_chest->forward().y;
    Do("key W 0.3");
    EXPECT_GT(viewer.m_chest->forward().y, pitch + 0.3f);

    // Two areas in shares of the screen. The second ends at 0.3 + 0.36 = 0.66, left of the first,
    // which begins at 0.69, so they do not overlap.
    const Rect window{0.69f, 0.17f, 0.27f, 0.38f}, beside{0.3f, 0.1f, 0.36f, 0.5f};
    const double inWindow = Brightness(window), besideWindow = Brightness(beside);
    Do("tap ToggleCloseUp");
    EXPECT_GT(std::abs(Brightness(window) - inWindow), 3);
    // The picture beside the window must stay as it was, which shows that the close-up is confined
    // to its own area.
    EXPECT_NEAR(Brightness(beside), besideWindow, 0.5);
}

TEST_F(TestScenes, TheCarGoesRoundAndItsMastSwings) {
    Open("TestMotion");
    driver.Await("the second corner", [] { return Named("Car").position().x > 0; });
    // The mast must lean at least a little just after a corner. At the next one the lean must be
    // under 5 degrees, so that it swings without tipping over.
    EXPECT_GT(AngleBetween(Named("Mast").up(), kUp), 0.5f);
    driver.Await("the third corner", [] { return glm::distance(Named("Car").position(), Vec3(3.5f, 0, 7)) < 0.5f; });
    EXPECT_NEAR(Named("Car").euler().y, 180, 10);
    EXPECT_LT(AngleBetween(Named("Mast").up(), kUp), 5);
}

TEST_F(TestScenes, MockScreensReplaceEachOtherAndOverlaysToggle) {
    Open("TestScreenFlow");
    const auto shownAfter = [&](const std::string& commands) {
        Do(commands);
        std::string shown;
        // Joins the names of the active screens in child order, so HudPause means that Hud and
        // Pause are both on. A screen left on by mistake would lengthen the text.
        for (const Object* screen : Named("Landscape").children()) shown += screen->activeSelf() ? screen->name : "";
        return shown;
    };
    EXPECT_EQ(shownAfter("tap BtnLogin\ntap BtnHud\ntap BtnPause"), "HudPause");
    EXPECT_EQ(shownAfter("tap Close"), "Hud");
    EXPECT_EQ(shownAfter("tap BtnPause\ntap BtnLeaveWarning\ntap BtnTitle"), "Title");
}

TEST_F(TestScenes, TheLevelsLoadEachOtherThroughTheMiddleScene) {
    Open("TestLoading1");
    // After 2.8 seconds the middle scene must still be showing, so the next load cannot have come
    // too early. The step below then gives it one more second.
    Do("tap \"Load 2nd level\"\nwait 2.8");
    EXPECT_EQ(Scenes::CurrentName(), "TestLoading2");
    Do("until scene TestLoading3 1\nwait 0.1\ntap \"Load 1st level\"\nuntil scene TestLoading1 4");
}

TEST_F(TestScenes, TheOlderPopupAsksTwiceBeforeItConfirms) {
    Open("TestOlderWidgets");
    Expect("12,500.5");
    Do("tap Notice");
    EXPECT_FALSE(Scenes::Find("BtnConfirm"));
    Do("tap Close");
    EXPECT_EQ(TextOf("Status"), "Cancelled, and closed");

    // Answering No leads back to the first question. The status is still the one from the notice,
    // so nothing has been decided yet.
    Do("tap BtnOlderBuy\ntap BtnConfirm\ntap No");
    Expect("Buy it?");
    EXPECT_EQ(TextOf("Status"), "Cancelled, and closed");
    Do("tap BtnConfirm\ntap Yes");
    EXPECT_EQ(TextOf("Status"), "Confirmed, and closed");
    EXPECT_FALSE(Scenes::FindFirst<UI1::PopupUI1>());
}

TEST_F(TestScenes, TheOlderTabsLeadToTheSkinAndTheOlderSwitcher) {
    Open("TestOlderWidgets");
    Do("tap TabSkin\ntap button_gold");
    EXPECT_EQ(TextOf("Status"), "Tab 2 clicked");
    // The label of the chosen tab is tinted, while the one of the tab that was left is back to
    // plain white.
    EXPECT_NE(Named("TabSkin").GetInChildren<Label>()->color, Color(1));
    EXPECT_EQ(Named("TabPopups").GetInChildren<Label>()->color, Color(1));
    EXPECT_NE(Named("button_gold").Require<Label>().color, Color(1));

    Do("tap TabSwitcher\ntap Fade\nwait 0.5");
    // Caught half a second into the fade, at about half its strength.
    EXPECT_NEAR(The<_SceneController>().m_fader->alpha, 0.5f, 0.05f);
    Do("tap \"Load with progress\"\nwait 0.1");
    Expect("The annex is loaded");
    EXPECT_EQ(Named("SliderProgress").Require<Slider>().value(), 1);
    Do("tap \"Load beside, as the active one\"\nuntil scene TestAnnex\ntap \"Switch scene\"\nuntil scene TestScenes");
    EXPECT_EQ(UIManager::reservedNav, "battleSelectUI2");
    EXPECT_EQ(UIManager::option, "");
}

TEST_F(TestScenes, TheOlderPlayScreensFollowARealPlay) {
    Open("TestOlderPlay");
    // A copy, since the field's text is about to change when shots are fired.
    const std::string loaded = Named("InputBullet").Require<TextField>().text;
    Do("key Space 0.5\nkey B\ntap Banner");
    EXPECT_NE(Named("InputBullet").Require<TextField>().text, loaded);
    Expect("Bomb (4)");
    Expect("Hold the line");

    Do("tap Controls/Pause");
    EXPECT_EQ(Time::scale, 0);
    Do("tap Resume\ntap Tally\nwait 1");
    EXPECT_EQ(Named("imgEndBack").Require<Picture>().color, Color(1, 1, 1, 0.7f));

    Do("tap CloseResult\ntap Lose");
    driver.Await("the result", [] { return Scenes::Find("BtnContinue") != nullptr; });
    const ShowEndPlayUI& result = The<ShowEndPlayUI_2020_05_04>();
    // A defeat tints the background red at 0.3, where the tally above left it white at 0.7.
    EXPECT_LT(glm::distance(Named("imgEndBack").Require<Picture>().color, Color(1, 0, 0, 0.3f)), 0.001f);
    EXPECT_EQ(result.m_kills->position.y, -100);
    Do("tap BtnContinue\nuntil scene _LoadingScene");
}

TEST_F(TestScenes, TheOlderMoverReachesTheDefencePointEitherWayAndFreezesAtTheEnd) {
    Open("TestOlderPlay");
    for (const bool byDepth : {false, true}) {
        // Looked up again in each round, because the load at the end of the round replaces the
        // scene and the mover with it.
        _EnemyMovement1& mover = *Scenes::CurrentRoot().GetInChildren<_EnemyMovement1>();
        mover.m_byDepth = byDepth;
        // Enough health to keep the play from being lost before the mover arrives.
        GamePlayManager::instance->m_playerHealth->m_currentHealth = 1'000'000;
        Do("tap Mover");
        driver.Await("its arrival", [&] {
            return glm::distance(mover.object().position(), GamePlayManager::m_DefensePoint->position()) < 0.15f;
        });
        // Ends the play on purpose. The mover's body must then be kinematic, so that physics no
        // longer pushes it.
        Do("tap Lose\nwait 0.2");
        EXPECT_TRUE(mover.object().Require<RigidBody>().isKinematic());
        Scenes::Load("TestOlderPlay");
        Do("wait 1");
    }
}

TEST_F(TestScenes, TheOlderOptionsStoreAndUndoButDoNotSignIn) {
    Open("TestOlderMenu");
    // The tap on the slider changes the music volume without confirming it, so that Escape below
    // has something to undo.
    Do("tap Confirm\ntap BtnOption\ntap BtnGPGS\ntap SliderMusic\nwait 0.5");
    EXPECT_TRUE(Scenes::FindFirst<OptionUI1_2020_05_04>());
    EXPECT_FALSE(GPGSManager::isLogin());

    Do("key Escape");
    EXPECT_FALSE(UIManager::m_OpenedMenu);
    EXPECT_EQ(PersistentData::musicVolume, 100);
    Do("tap BtnOption\ntap SliderMusic\ntap BtnConfirm");
    EXPECT_FALSE(UIManager::m_OpenedMenu);
    // The same tap in the middle of the slider, this time confirmed, stores about 50.
    EXPECT_NEAR(PersistentData::musicVolume, 50, 2);
}

}  // namespace
}  // namespace dusk
