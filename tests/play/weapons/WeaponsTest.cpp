/*
 * Fires the player's guns and explosives in a running play and checks rounds, timing, sounds and
 * visible parts together. Arm gives the gun, starts a new play and holds the waves back, and the
 * helpers then press the trigger through MobileInputUI's flags or tap the buttons. Magazine and
 * Reserve return references, so a test can set up a nearly empty gun without firing it down. Much
 * of what is checked appears a moment after the shot, so the run times between steps are part of
 * each test.
 */
#include "platform/particles/Particles.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "play/effects/HitEffect.h"
#include "play/effects/RaycastEffect1.h"
#include "play/hud/MobileInputUI.h"
#include "play/weapons/Explosion.h"
#include "play/weapons/Launchers.h"
#include "play/weapons/SpecialGuns.h"
#include "support/ArenaTest.h"
#include "support/Listen.h"

namespace dusk {
namespace {

class Weapons : public ArenaTest {
protected:
    void Arm(const std::string& key) {
        Do("give " + key + " 0 0");
        Start(kEliminationDay);
        HoldTheWaves();
        // Gives the gun a second to be drawn and ready before a test fires it.
        host.Run(1);
    }

    static WeaponShooting& Gun() { return *GamePlayManager::instance->m_playerWeaponShooting; }
    static int& Magazine() { return Gun().m_equipedWeapon->play.m_ammoRemain; }
    static int& Reserve() { return Gun().m_equipedWeapon->m_oWeapon->ammo; }
    static Object& Eye() { return GamePlayManager::m_mainCamera1->object(); }
    template <class Effect>
    static Effect& Presentation() {
        return Gun().m_selectedGun->Require<Effect>();
    }

    // The last step runs with the trigger up, so the gun sees the release and the next call counts
    // as a fresh press.
    void HoldFire(float seconds) {
        MobileInputUI::m_isFire1 = true;
        host.Run(seconds);
        MobileInputUI::m_isFire1 = false;
        host.Step();
    }
    // Holds the trigger until the magazine drops, which works whatever delay the gun has before
    // its first shot, then lets go. Two seconds without a shot fail the test.
    void FireOnce(float thenWait) {
        const int before = Magazine();
        MobileInputUI::m_isFire1 = true;
        ASSERT_TRUE(host.RunUntil([&] { return Magazine() < before; }, 2));
        MobileInputUI::m_isFire1 = false;
        host.Run(thenWait);
    }
    static int CountShown(const auto& objects) {
        return int(
            std::count_if(objects.begin(), objects.end(), [](const Object* part) { return part->activeSelf(); }));
    }
};

TEST_F(Weapons, EveryGunFiresAtItsRateAndAReloadLosesNoRound) {
    for (const auto& [key, definition] : ItemManager::sellWeapons()) {
        SCOPED_TRACE(key);
        Arm(key);
        const WeaponInfo& info = *Gun().m_wInfo;
        const int owned = Magazine() + Reserve();
        HoldFire(1);
        const int fired = info.clip() - Magazine();
        // The slower of the two limits sets the pace. At a speed of 600 a round takes 0.1 s, but
        // with a wait of 0.2 s the rate is 5 a second, and the tolerance 1.5 + 0.5 = 2 rounds.
        const float rate = 1 / std::max(info.m_waitNextShot, 60 / float(info.speed()));
        // A fast gun can empty its clip within the second, so the clip's size caps the expected
        // count.
        EXPECT_NEAR(float(fired), std::min(rate, float(info.clip())), 1.5f + rate * 0.1f);

        Do("wait 0.5\ntap BtnReload\nwait 5");
        EXPECT_EQ(Magazine(), info.clip());
        // The rounds left in the clip are kept by the reload: the total falls by those fired and
        // no more.
        EXPECT_EQ(Magazine() + Reserve(), owned - fired);
        EXPECT_FALSE(Gun().isReloading() || Gun().m_isWating);
    }
}

TEST_F(Weapons, ASemiAutomaticNeedsAFreshPressAndAnEmptyGunOnlyClicks) {
    Arm("arms@smg");
    // Turns the automatic into a gun that fires once for each press.
    Gun().m_wInfo->m_consecutiveShot = 1;
    Magazine() = 2;
    Reserve() = 0;
    // A full second on the trigger costs one round of the two. The next hold fires the last and
    // then finds the gun empty.
    HoldFire(1);
    EXPECT_EQ(Magazine(), 1);
    HoldFire(2);
    EXPECT_EQ(Magazine(), 0);

    const SoundSource& sound = *Gun().genericShooter->myAudioSource;
    EXPECT_EQ(sound.clip, Gun().genericShooter->emptySound);
    EXPECT_FALSE(sound.isPlaying()) << "one click for the whole press";
    EXPECT_FALSE(Gun().m_isWating);
}

TEST_F(Weapons, SwitchingInMidFireLeavesNothingBehind) {
    Do("give arms@revolver 0 1");
    for (const char* key : {"arms@smg", "arms@shotgun2", "arms@minigun"}) {
        SCOPED_TRACE(key);
        Arm(key);
        GenericShooter& first = *Gun().genericShooter;
        // No time passes after the shot, so the switch comes while flash, recoil and casings are
        // still under way.
        FireOnce(0);
        MobileInputUI::m_isWeapon = true;
        host.Step();
        ASSERT_FALSE(first.object().activeSelf());
        // The recoil moves the camera, and a switch must not leave it displaced.
        EXPECT_EQ(Eye().localPosition(), Vec3(0));
        EXPECT_FALSE(first.m_gunFlash2->activeSelf());
        if (first.m_sells) {
            EXPECT_EQ(CountShown(Scenes::Find("Shells")->children()), 0);
        }

        // Back to the first gun: a sound cut off by the switch must not resume when its object
        // becomes active again.
        Do("wait 0.6\ntap BtnSwitchWeapon\nwait 0.1");
        ASSERT_TRUE(first.object().activeSelf());
        EXPECT_FALSE(first.fireAudioSource->isPlaying());
    }
}

TEST_F(Weapons, TheMinigunsServoWindsDownLoopingAndFallsSilentOnlyInAPause) {
    Arm("arms@minigun");
    const MinigunEffect& minigun = Presentation<MinigunEffect>();
    const SoundSource& servo = *minigun.servoAudioSource;
    HoldFire(1);
    host.Run(0.5f);
    // Compared with a later value to show that the servo goes on slowing down and does not stop
    // dead.
    const float pitchAfterRelease = servo.pitch;
    EXPECT_LT(pitchAfterRelease, 0.2f);

    host.Run(4);
    EXPECT_LT(minigun.wantedspeed, 1);
    EXPECT_TRUE(servo.isPlaying() && servo.loop);
    EXPECT_LT(servo.pitch, pitchAfterRelease);

    GamePlayManager::PausePlay(true);
    host.Step();
    EXPECT_FALSE(servo.isPlaying());
    GamePlayManager::PausePlay(false);
}

TEST_F(Weapons, TheBeltShowsTheLastRoundsAndTheDrumLoadsWhatTheReserveAllows) {
    Arm("arms@HMG");
    Magazine() = 9;
    std::vector<int> shown;
    while (Magazine() > 0) {
        FireOnce(0.2f);
        shown.push_back(CountShown(Presentation<MachinegunEffect>().bullets));
    }
    // The belt has 8 places and shows one round more than the magazine holds: 8 left shows 8, 7
    // left also 8, 6 left 7, and the last shot leaves 1.
    EXPECT_EQ(shown, (std::vector{8, 8, 7, 6, 5, 4, 3, 2, 1}));
    host.Run(5);
    EXPECT_EQ(CountShown(Presentation<MachinegunEffect>().bullets), 8);

    Arm("arms@revolver");
    // Two of six rounds are in the drum and the reserve has just the four that are missing, so
    // four casings fall, four new rounds show and the magazine ends at 6.
    Magazine() = 2;
    Reserve() = 4;
    Do("tap BtnReload");
    EXPECT_TRUE(host.RunUntil([] { return CountShown(Scenes::Find("Shells")->children()) == 4; }, 3));
    host.Run(5);
    EXPECT_EQ(CountShown(Presentation<RevolverEffect>().bullets), 4);
    EXPECT_EQ(Magazine(), 6);
}

TEST_F(Weapons, AShotgunPumpsOnlyWhileRoundsAreLeftAndASquadMembersIsHeard) {
    Arm("arms@shotgun2");
    const ShotgunEffect2& shotgun = Presentation<ShotgunEffect2>();
    const SoundSource& sound = *Gun().genericShooter->myAudioSource;
    const auto casingShown = [] { return CountShown(Scenes::Find("Shells")->children()) > 0; };
    Magazine() = 2;
    Reserve() = 0;
    // One round remains after this shot, so the gun has to pump: a casing flies and the pump is
    // heard.
    FireOnce(0);
    EXPECT_TRUE(host.RunUntil(casingShown, 2));
    EXPECT_EQ(sound.clip, shotgun.pumpSound);
    host.Run(3);

    FireOnce(0);
    // After the last round there is nothing to load, so for two seconds there may be neither
    // casing nor sound.
    EXPECT_FALSE(host.RunUntil([&] { return casingShown() || sound.isPlaying(); }, 2)) << "the last shot";

    // The end of the play can come with a shell in the hand.
    Reserve() = 6;
    Do("tap BtnReload");
    ASSERT_TRUE(host.RunUntil([&] { return shotgun.handshell->activeSelf(); }, 3));
    Gun().CeaseFire();
    EXPECT_FALSE(shotgun.handshell->activeSelf());
    EXPECT_FALSE(Gun().isReloading());

    // A squad member's gun has no clips to wait for, and throws no casings.
    Object& squadGun = Templates::Load("Prefabs/Weapons/arms@shotgun2")->Instantiate();
    GenericShooter& squadShooter = squadGun.Require<GenericShooter>();
    squadShooter.Init(WeaponShooting::kSquadMember, squadGun.GetInChildren<WeaponInfo>());
    squadShooter.ShootEffects(3, kForward);
    host.Run(0.1f);
    // The pump has to follow within a tenth of a second, as there is no animation to set it off.
    EXPECT_EQ(squadShooter.myAudioSource->clip, shotgun.pumpSound);
}

TEST_F(Weapons, ARocketGainsNoSpeedInAPauseAndComesBackToItsPool) {
    Arm("arms@rpg");
    FireOnce(0.03f);
    // The pointer stays good to the end of the test because a spent rocket is switched off and
    // returned to its pool, not destroyed.
    const auto* rocket = Scenes::FindFirst<Explosion>();
    const RigidBody& body = rocket->object().Require<RigidBody>();
    const float speed = glm::length(body.velocity);
    Time::scale = 0;
    host.Run(5);
    Time::scale = 1;
    host.Run(0.03f);
    // The second flight of 0.03 s may add up to 2 to the speed. Had the rocket gained speed
    // through the five paused seconds, it would be far above that.
    EXPECT_NEAR(glm::length(body.velocity), speed + 1, 1);

    host.Run(8);
    EXPECT_FALSE(rocket->object().activeSelf());
    // Both rockets are back in the pool, and the one on the launcher shows again.
    EXPECT_EQ(Presentation<RPGEffect>().m_projectiles.size(), 2);
    EXPECT_TRUE(Presentation<RPGEffect>().rocket->activeSelf());
}

TEST_F(Weapons, BlastDamageFallsOffWithDistanceAndComesOnce) {
    Arm("arms@smg");
    const Vec3 centre = GamePlayManager::m_DefensePoint->position() + Eye().forward() * 6.0f;
    std::vector<EnemyHealth*> enemies;
    // All three stand inside the radius of 5 set below, at growing distances from the centre.
    for (const float distance : {1.0f, 2.5f, 4.5f}) enemies.push_back(&Stand(centre + Eye().forward() * distance));
    host.Step();

    auto& bomb = Templates::Load("Prefabs/Weapons/Bomb")->Instantiate(centre, {}).Require<Explosion>();
    bomb.m_maxDamage = 20;
    bomb.m_explosionRadius = 5;
    bomb.Launch();
    bomb.ExecuteExplosion();
    // The second call must do nothing, or the losses measured below would be doubled.
    bomb.ExecuteExplosion();
    std::vector<int> damage;
    for (const EnemyHealth* enemy : enemies) damage.push_back(enemy->m_maxHealth - enemy->currentHealth);
    EXPECT_EQ(damage.at(0), 20);
    EXPECT_NEAR(damage.at(1), 16, 1);
    EXPECT_NEAR(damage.at(2), 8, 1);
}

TEST_F(Weapons, BombsComeOneASecondAndNeverFlyDownward) {
    Arm("arms@smg");
    // The player looks 30 degrees down. The bomb must not be thrown along that line, and the limit
    // of -1 leaves room for a little falling.
    Eye().SetLocalEuler({30, 0, 0});
    Do("tap BtnBomb");
    EXPECT_GT(Scenes::FindFirst<Explosion>()->object().Require<RigidBody>().velocity.y, -1);
    // Half a second after the first throw is too early, so the count stays at 4. A further 0.6 s
    // passes the second, and the next throw brings it to 3.
    Do("wait 0.5\ntap BtnBomb");
    EXPECT_EQ(PersistentData::ownedBombCount, 4);
    Do("wait 0.6\ntap BtnBomb\nwait 6");
    EXPECT_EQ(PersistentData::ownedBombCount, 3);
    EXPECT_FALSE(Scenes::FindFirst<Explosion>());
}

TEST_F(Weapons, HitParticlesGrowTheirPoolWhenAllAreBusyAndAllComeBack) {
    Arm("arms@smg");
    HitEffect& dust = *RaycastEffect1::instance->m_hitEffectStructure;
    // One frame holds all the hits, so no effect can come back in between and the pool has to make
    // more.
    for (int hit = 0; hit < 51; ++hit) dust.HitShot({.normal = kUp, .distance = 30}, 1);
    EXPECT_TRUE(dust.particles.empty());
    host.Run(5);
    ASSERT_EQ(dust.particles.size(), 51);
    // The effect is enlarged with distance, to 1.3 times at 30, so that far hits can still be
    // seen.
    EXPECT_FLOAT_EQ(dust.particles.back()->object().localScale().x, 1.3f);
}

TEST_F(Weapons, TheMixDoesNotClipWithTheWholeSquadFiring) {
    for (const auto& [key, definition] : ItemManager::sellSoldiers()) Do("recruit " + key);
    Do("give arms@minigun 0 0\nstart city 30");
    MakeUnkillable();
    host.Run(15);
    // Opened after the 15 seconds of running up, so that the peak covers just the firing that
    // follows.
    Audio::OpenRecorder();
    MobileInputUI::m_isFire1 = true;
    const float peak = PeakOver(host, 8);
    EXPECT_GT(GamePlayManager::phasePoints.m_KillsCount, 0);
    // The lower limit shows that the guns were heard at all, since silence would pass the upper
    // one. Full scale is 1, so 0.95 leaves a small margin.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.95f);
}

}  // namespace
}  // namespace dusk
