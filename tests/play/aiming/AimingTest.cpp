/*
 * Plays the elimination day with the waves held back and checks how touches turn the aim and how
 * enemies around the player are reported. Angles are measured from the aim's base angle, both when
 * the yaw is read and when enemies are placed, so yaw 0 is the same direction in both. Touches go
 * in as script lines, and the tests then read the aim, the magazine or the marker images.
 */
#include <fmt/core.h>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Picture.h"
#include "play/aiming/AimMove.h"
#include "play/aiming/DetectEnemy.h"
#include "play/hud/MobileInputUI.h"
#include "support/ArenaTest.h"

namespace dusk {
namespace {

class Aiming : public ArenaTest {
protected:
    void Begin() {
        Start(kEliminationDay);
        HoldTheWaves();
    }

    static float Yaw() { return WrapSigned(AimMove::instance->object().euler().y - AimMove::instance->m_baseAngle); }
    static Vec3 FromPlayer(float yaw, float distance) {
        const Quat heading = AroundAxis(kUp, AimMove::instance->m_baseAngle + yaw);
        return GamePlayManager::m_playerPoint->position() + heading * kForward * distance;
    }

    void Drag(int fromX, int toX) {
        // The finger rests for 0.6 seconds before it lifts, so the yaw is read after the turn has
        // had time to play out.
        Do(fmt::format("touch down 1 {0} 400\ntouch move 1 {1} 400\nwait 0.6\ntouch up 1 {1} 400", fromX, toX));
    }
};

TEST_F(Aiming, ADragTurnsByTheSensitivityWithinTheLimitsAndOnlyOnTheLeft) {
    // The same 100 pixel drag is used throughout. The response has a step between 50 and 51, from
    // 15 to 21.3 degrees, and climbs faster above it.
    for (const auto& [sensitivity, degrees] : {std::pair{10, 9.0f}, {50, 15.0f}, {51, 21.3f}, {100, 42.0f}}) {
        PersistentData::sensitivity1 = sensitivity;
        Begin();
        Drag(300, 400);
        EXPECT_NEAR(Yaw(), degrees, 0.1f) << "sensitivity " << sensitivity;
    }
    Drag(1000, 1100);
    EXPECT_NEAR(Yaw(), 42, 0.1f);
    // At 42 degrees per 100 pixels, each drag asks for -126. From 42 the first leads to -84, and
    // the next would pass -90, where the aim must stop.
    for (int drag = 0; drag < 3; ++drag) Drag(700, 400);
    EXPECT_NEAR(Yaw(), -90, 0.1f);
}

TEST_F(Aiming, OneFingerAimsWhileASecondIsIgnoredAndAThirdFires) {
    Begin();
    const Vec2 trigger = Scenes::Find("BtnFire")->Require<Widget>().ScreenRect().center();
    Do(fmt::format("touch down 1 300 400\ntouch down 2 500 400\ntouch down 3 {} {}", trigger.x, trigger.y));
    Do("touch move 2 100 400\ntouch move 1 400 400\nwait 0.6");
    // Finger 1 moved 100 pixels, worth 15 degrees; had finger 2 counted, its 400 pixels to the
    // left would have pulled the yaw below zero.
    EXPECT_NEAR(Yaw(), 15, 0.1f);
    EXPECT_LT(Play()["magazine"], 30);
}

TEST_F(Aiming, ThePresetButtonGoesTowardTheNearestUnseenEnemyAndThenBack) {
    Begin();
    AimMove::instance->m_aimAngleList = {-60, 0, 60};
    const auto swing = [&] {
        MobileInputUI::m_isSwitchAimPoint = true;
        host.Run(1);
        return Yaw();
    };
    Stand(FromPlayer(60, 12));
    Stand(FromPlayer(-60, 6));
    host.Run(0.2f);
    EXPECT_NEAR(swing(), -60, 0.5f);
    // The second press returns to the middle although the farther enemy still stands at 60
    // degrees.
    EXPECT_NEAR(swing(), 0, 0.5f);
}

TEST_F(Aiming, MarkersShowForEnemiesBesideAndBehindButNotAhead) {
    Begin();
    const auto& arrows = Scenes::FindFirst<DetectEnemy>()->m_imgList;
    const auto shownAngles = [&] {
        // The wait may run out without an arrow appearing; the list is then empty, which is what
        // the first check expects.
        host.RunUntil([&] { return arrows[0]->color.a > 0; }, 1);
        std::vector<float> angles;
        for (const Picture* arrow : arrows) {
            if (arrow->color.a > 0) angles.push_back(WrapUnsigned(-arrow->object().localEuler().z));
        }
        return angles;
    };
    Stand(FromPlayer(0, 8));
    EXPECT_TRUE(shownAngles().empty());

    Stand(FromPlayer(70, 8));
    EXPECT_NEAR(shownAngles().at(0), 90, 10);

    // Whose projection, from behind the eye, falls in the middle of the screen.
    EnemyHealth& behind = Stand(FromPlayer(0, 8));
    // With its agent off, the enemy stays where it is put by hand.
    behind.m_nav->SetEnabled(false);
    behind.object().SetPosition(FromPlayer(180, 8));
    host.Run(0.2f);
    EXPECT_EQ(shownAngles().size(), 2);
}

}  // namespace
}  // namespace dusk
