/*
 * Plays the fights through the game's own controls, with a hand that turns, taps and holds the
 * trigger. Play steps the host frame by frame until a result is ready: five times a second Decide
 * picks a target and at most one kind of action, and in each frame of running play AimAndFire
 * turns towards that target. The two share the target, the waver, the last miss and the tutorial's
 * order to fire. Face is a separate loop that turns the view to a given or a chosen angle. Skill
 * figures set the reaction, the turning speed and the unsteadiness.
 */
#include "drive/Bot.h"

#include "data/catalogue/WeaponInfo.h"
#include "data/player/PersistentData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "play/aiming/AimMove.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ShowEndPlayUI.h"
#include "play/session/GamePlayManager.h"
#include "play/tutorial/TutorialFocus.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/TutorialManager.h"
#include "uikit/PopupUI1.h"

namespace dusk {
namespace {

constexpr float kDecisionInterval = 0.2f;  // seconds
constexpr float kGrenadeDrop = 0.0017f;    // metres, for each square metre of range
constexpr float kFieldWidth = 56;          // degrees of a picture's width, within its edges

Object& Eye() { return GamePlayManager::m_mainCamera1->object(); }

// Measured from the defended point, not from the eye, so it tells how pressing an enemy is. CanHit
// measures the gun's range from the eye.
float DistanceTo(const EnemyHealth& enemy) {
    return glm::distance(enemy.position(), GamePlayManager::m_DefensePoint->position());
}

// Yaw, and height above the horizon.
Vec2 AnglesOf(Vec3 direction) { return {YawOf(direction), 90 - AngleBetween(direction, kUp)}; }

// The part must lie within the turning arc, in range, and behind no structure or floor. Other
// enemies in between do not count as cover. The wrapping matters across the half turn: a base of
// 170 degrees and a part at -170 are 20 apart, not 340.
bool CanHit(Collider& part, float range) {
    const Vec3 toPart = part.bounds().center - Eye().position();
    const float distance = glm::length(toPart);
    const bool isInTurn = std::abs(WrapSigned(YawOf(toPart) - AimMove::instance->m_baseAngle)) < 91;
    return isInTurn && distance < range &&
           !Physics::CastRay({Eye().position(), Normalized(toPart)}, distance,
                             MaskOf({Layer::Structure, Layer::Floor}));
}

// Loaded rounds and the reserve together; zero means that a reload cannot help either.
int RoundsOf(const EquipedWeapons::Item& slot) { return slot.play.m_ammoRemain + slot.m_oWeapon->ammo; }

float PowerOf(const EquipedWeapons::Item& slot) { return Firepower(*slot.m_oWeapon->wInfo()); }

// Null until the end panel exists and is ready, which is what keeps Play going.
const ShowEndPlayUI* ReadyResult() {
    const auto* result = PlayUIManager::instance ? PlayUIManager::instance->m_endPlayUI->Get<ShowEndPlayUI>() : nullptr;
    return result && result->isReady() ? result : nullptr;
}

}  // namespace

// Damage a second over a whole clip and its reload, with the slower of the two shot intervals. A
// bullet gun with 30 rounds of 10 damage, 0.1 seconds apart, and a reload of 2 seconds gives 300 /
// (3 + 2) = 60. Other projectiles are counted as hitting two.
float Firepower(const WeaponInfo& gun) {
    const float shotTime = std::max(gun.m_timeBetweenBullets / float(gun.m_sameTimeShotCount), gun.m_waitNextShot);
    const int victims = gun.m_projectileType == WeaponInfo::ProjectileTypeEnum::bullet ? 1 : 2;
    return float(victims * gun.damagePerShot() * gun.clip()) / (float(gun.clip()) * shotTime + gun.m_waitForReload);
}

WeaponShooting& Bot::Gun() { return *GamePlayManager::instance->m_playerWeaponShooting; }

std::optional<int> Bot::Play(float seconds) {
    const double end = Time::PreciseRealNow() + seconds;
    double nextDecision = 0;
    while (!ReadyResult() && Time::PreciseRealNow() < end && !Process::isQuitting) {
        // The order matters: Gun() reads through the manager's instance, so that has to be tested
        // first.
        const bool isPlaying = GamePlayManager::instance && !GamePlayManager::isFinalEnd && Gun().m_equipedWeapon;
        if (isPlaying && Time::PreciseRealNow() >= nextDecision) {
            Decide();
            nextDecision = Time::PreciseRealNow() + kDecisionInterval;
        }
        // With time stopped, the hand lets go, while Decide above still runs to answer the panel
        // that stopped it.
        isPlaying&& Time::scale > 0 ? AimAndFire() : hands_.LetGo();
        host_.Step();
    }
    hands_.LetGo();
    // Empty when the time ran out or the game quit before a result was ready.
    return ReadyResult() ? std::optional(ReadyResult()->m_playRsult) : std::nullopt;
}

bool Bot::TapControl(std::string_view name) {
    return hands_.Tap(PlayUIManager::instance->m_playUICanvas->Descendant(name));
}

void Bot::Decide() {
    // Blends 40% of the old waver with 60% of a new draw, so the hand drifts instead of jumping:
    // from 1 degree, a draw of -1 leads to -0.2.
    waver_ = glm::mix(waver_, Vec2{chance_.Float(-1.5f, 1.5f), chance_.Float(-1.5f, 1.5f)} * skill_.waver, 0.6f);
    if (FollowHint() || AnswerPanels()) return;
    // Has to precede the choices below, which weigh how near the target is. While the gun is
    // waiting, switching, buying and reloading are left out, but a bomb is still considered.
    ChooseTarget();
    if (!Gun().m_isWating && (ChooseGun() || MindAmmunition())) return;
    ConsiderBomb();
}

bool Bot::FollowHint() {
    // Cleared on each call, so the order to fire ends by itself once the hint is gone. While the
    // trigger's hint stays, decisions alternate between pressing and releasing.
    const bool wasFiring = std::exchange(isToldToFire_, false);
    if (!TutorialManager::isTutorial && !Phases::m_selectedPhase->m_isTutorial) return false;
    const auto* hint = Scenes::FindFirst<TutorialFocus>();
    Object* control = hint ? hint->target() : nullptr;
    if (!control) return false;
    const bool isTrigger = control->name == "BtnFire";
    isToldToFire_ = isTrigger && !wasFiring;  // again and again, since a hint blocks touches at first
    // With time stopped, this claims the turn even if nothing was tapped, so AnswerPanels does not
    // try to close a tutorial's pause. A trigger hint in running time returns false, and the bot
    // goes on to find a target.
    return (!isTrigger && !Gun().m_isWating && hands_.Tap(*control)) || Time::scale == 0;
}

// Declines a continue, and closes whatever else has stopped time.
bool Bot::AnswerPanels() {
    // From here on the answer is true whether or not a tap landed, so no gun control is tried
    // while time is stopped.
    if (Time::scale > 0) return false;
    const PlayUIManager& ui = *PlayUIManager::instance;
    for (const Object* panel : {ui.m_morePlayUI, ui.m_addAmmoUI, ui.m_addGrenadeUI}) {
        if (hands_.Tap(panel->Descendant("BtnClose"))) return true;
    }
    if (const auto* popup = Scenes::FindFirst<UI1::PopupUI1>()) hands_.Tap(popup->m_btnCancel->object());
    return true;
}

// The nearest in sight, with a liking for one that needs little turning, and more for the one it is already at.
void Bot::ChooseTarget() {
    EnemyHealth* best = nullptr;
    float lowestCost = std::numeric_limits<float>::max();
    const float range = Gun().m_wInfo->m_range;
    for (EnemyHealth* enemy : EnemyManager::m_enemys) {
        // An enemy at 10 metres that needs a turn of 30 degrees costs 10.9. The present target at
        // 15 metres straight ahead costs 15 * 0.6 = 9, and is kept.
        const float turn = AngleBetween(enemy->center() - Eye().position(), Eye().forward());
        const float cost = (DistanceTo(*enemy) + turn * 0.03f) * (enemy == target_ ? 0.6f : 1);
        // Tested before the ray casts, which are then spent on cheaper candidates alone.
        if (cost >= lowestCost) continue;
        if (!CanHit(*enemy->m_bodyCollider[0], range) && !CanHit(*enemy->m_headCollider[0], range)) continue;
        best = enemy;
        lowestCost = cost;
    }
    // The reaction time starts anew for each change of target, also when the same enemy comes back
    // after nobody was in sight. Setting the position keeps the first velocity from being measured
    // against another enemy.
    if (best && best != target_) {
        reactsAt_ = Time::Now() + skill_.reactionTime;
        lastTargetPosition_ = best->position();
    }
    target_ = best;
    if (!best) return;

    const bool isPrecise = Gun().m_wInfo->m_projectileType == WeaponInfo::ProjectileTypeEnum::bullet;
    // If the body is hidden, the head must be in reach, or the loop would have passed this enemy
    // over.
    aimsAtHead_ = !CanHit(*best->m_bodyCollider[0], range) ||
                  (isPrecise && DistanceTo(*best) < skill_.headShotRange && CanHit(*best->m_headCollider[0], range));
}

// The stronger gun that has ammunition; but the other, loaded one rather than a reload with an enemy at the wall.
bool Bot::ChooseGun() {
    const WeaponShooting& gun = Gun();
    if (gun.m_equipedWeapons.size() < 2) return false;
    const EquipedWeapons::Item& held = *gun.m_equipedWeapon;
    // Picks the other of two slots, so the selected index has to be 0 or 1.
    const EquipedWeapons::Item& other = *gun.m_equipedWeapons[1 - gun.m_selectedWeaponIndex];
    if (RoundsOf(other) == 0) return false;

    const bool isPressed = target_ && DistanceTo(*target_) < 5;
    const bool isBetter =
        RoundsOf(held) == 0 || (PowerOf(other) > PowerOf(held) && (!isPressed || other.play.m_ammoRemain > 0));
    // With an enemy within 5 metres, one round left and 6 loaded in the other gun, it switches
    // even to a weaker one.
    const bool isQuicker = isPressed && held.play.m_ammoRemain <= 1 && other.play.m_ammoRemain > 5;
    return (isBetter || isQuicker) && TapControl("BtnSwitchWeapon");
}

bool Bot::MindAmmunition() {
    const EquipedWeapons::Item& held = *Gun().m_equipedWeapon;
    const WeaponInfo& info = *Gun().m_wInfo;
    // A full clip must be affordable: 30 rounds at 2 each need 60 money.
    const bool canPay = PersistentData::money >= info.m_AmmoMoney * info.clip();
    if (held.m_oWeapon->ammo < info.clip() && canPay && TapControl("BtnAddAmmo")) {
        const Object& panel = *PlayUIManager::instance->m_addAmmoUI;
        hands_.Tap(panel.Descendant("BtnBuy"));
        hands_.Tap(panel.Descendant("BtnClose"));
        return true;
    }
    const bool isLull = !target_ || DistanceTo(*target_) > 20;
    // Reloads below a third of a clip: of 30 rounds, 9 left is low enough and 10 is not.
    return isLull && held.play.m_ammoRemain * 3 < info.clip() && held.m_oWeapon->ammo > 0 && TapControl("BtnReload");
}

// A level throw comes down about eight metres away, or on whoever is in its path.
bool Bot::ConsiderBomb() {
    // The miss is the one AimAndFire last measured; a throw goes where the view points, so more
    // than 4 degrees to the side rules it out.
    if (!target_ || Gun().m_bombRemain <= 0 || Time::Now() < nextBombAt_ || std::abs(lastMiss_.x) > 4) return false;
    if (DistanceTo(*target_) > 9) return false;
    // Sums the health within 5 metres of the target, its own included. For a gun of 60 damage a
    // second, the sum must reach 300.
    int healthInBlast = 0;
    for (const EnemyHealth* enemy : EnemyManager::m_enemys) {
        if (glm::distance(enemy->position(), target_->position()) < 5) healthInBlast += enemy->currentHealth;
    }
    // Worth it when the gun would need more than a few seconds for them.
    if (float(healthInBlast) < PowerOf(*Gun().m_equipedWeapon) * 5) return false;
    nextBombAt_ = Time::Now() + 3;
    return TapControl("BtnBomb");
}

// Turns the view until it is within 0.2 degrees of the wanted angles, and returns false if the
// seconds run out first. The yaw and shift are relative to the base angle, and their sum is
// clamped to the limits of the turn.
bool Bot::Face(std::optional<float> yaw, float height, float shift, float seconds) {
    const float base = AimMove::instance->m_baseAngle;
    if (!yaw) {
        // The view that holds the most of those in sight, the nearer counting for more.
        float bestScore = 0;
        yaw = 0;
        for (float candidate = AimMove::instance->MinimumY; candidate <= AimMove::instance->MaximumY; candidate += 2) {
            float score = 0;
            for (const EnemyHealth* enemy : EnemyManager::m_enemys) {
                const Vec3 toEnemy = enemy->position() - Eye().position();
                const bool isInView = std::abs(WrapSigned(YawOf(toEnemy) - base - candidate)) < kFieldWidth / 2;
                const bool isSeen = !enemy->m_isDead && isInView && !enemy->m_bodyCollider.empty() &&
                                    CanHit(*enemy->m_bodyCollider[0], 80);
                // One enemy at 4 metres scores 0.25 and outweighs two at 10, with 0.1 each. Nearer
                // than 3 metres, the score stays at a third.
                if (isSeen) score += 1 / std::max(glm::length(toEnemy), 3.0f);
            }
            // Of equal views the first is kept, and with nobody in sight the yaw stays 0, straight
            // ahead.
            if (score > bestScore) std::tie(bestScore, *yaw) = std::pair(score, candidate);
        }
    }
    const Vec2 wanted(base + std::clamp(*yaw + shift, AimMove::instance->MinimumY, AimMove::instance->MaximumY),
                      height);
    for (float left = seconds; left > 0; left -= HeadlessHost::kFrameTime) {
        const Vec2 facing = AnglesOf(Eye().forward());
        const Vec2 miss{WrapSigned(wanted.x - facing.x), wanted.y - facing.y};
        if (glm::length(miss) < 0.2f) {
            hands_.LetGo();
            return true;
        }
        // The speed is in proportion to what is left to turn, up to the limit, so the view slows
        // down as it arrives.
        const Vec2 turn = glm::clamp(miss * skill_.eagerness, -skill_.topTurnSpeed, skill_.topTurnSpeed);
        hands_.Drag(turn * HeadlessHost::kFrameTime /
                    Vec2(AimMove::instance->m_deltaMultiply, AimMove::instance->m_deltaMultiplyY));
        host_.Step();
    }
    hands_.LetGo();
    return false;
}

Vec3 Bot::AimPoint() const {
    Vec3 point = (aimsAtHead_ ? target_->m_headCollider : target_->m_bodyCollider)[0]->bounds().center;
    // Pellets fly from the muzzle along the line of sight, so the sight is held that far off the mark.
    if (Gun().m_wInfo->m_projectileCount >= 2) point += Eye().position() - Gun().gunEnd().position();
    if (Gun().m_wInfo->m_projectileType == WeaponInfo::ProjectileTypeEnum::grenade) {
        // At 20 metres this raises the aim by 0.0017 * 400 = 0.68 metres.
        point.y += kGrenadeDrop * std::pow(DistanceTo(*target_), 2.0f);
    }
    return point;
}

void Bot::AimAndFire() {
    // Until the reaction time has passed, the bot keeps its heading and only levels the view.
    const bool hasTarget = target_ && !target_->m_isDead && Time::Now() >= reactsAt_;
    const Vec2 facing = AnglesOf(Eye().forward());
    Vec2 wanted(facing.x, 0);
    float distance = 0;
    if (hasTarget) {
        // It aims a little ahead, by as much as its own hand lags.
        const Vec3 velocity = (target_->position() - lastTargetPosition_) / HeadlessHost::kFrameTime;
        // A hand that turns in proportion to its miss trails a moving mark by speed / eagerness:
        // at 2 metres a second and an eagerness of 8, by 0.25 metres.
        const Vec3 toTarget = AimPoint() + velocity / skill_.eagerness - Eye().position();
        wanted = AnglesOf(toTarget);
        distance = glm::length(toTarget);
    }
    // Updated in each frame, also before the bot reacts, so that the velocity covers one frame of
    // movement.
    if (target_) lastTargetPosition_ = target_->position();

    // Added before the miss is measured, so the trigger is judged against the wavering mark and
    // shots can go wide of the real one.
    wanted += waver_;
    lastMiss_ = {WrapSigned(wanted.x - facing.x), wanted.y - facing.y};
    const Vec2 turn =
        glm::clamp(lastMiss_ * skill_.eagerness, -skill_.topTurnSpeed, skill_.topTurnSpeed) * HeadlessHost::kFrameTime;
    hands_.Drag(turn / Vec2(AimMove::instance->m_deltaMultiply, AimMove::instance->m_deltaMultiplyY));
    hands_.HoldFire(isToldToFire_ || (hasTarget && ShouldFire(glm::length(lastMiss_), distance)));
}

// In bursts at a distance, so that the spread can settle between them.
bool Bot::ShouldFire(float missDegrees, float distance) {
    const WeaponShooting& gun = Gun();
    // The angle that 0.35 metres fills at this distance: about 2 degrees at 10 metres, 1 at 20.
    // The distance is not zero here, as AimAndFire asks only with a target.
    const float targetDegrees = glm::degrees(0.35f / distance);
    const float spreadDegrees = gun.m_randomRange * GamePlayManager::m_mainCamera1->fieldOfView;
    const float unrest = gun.m_randomRange - gun.m_wInfo->m_minShotRandomRange;
    const float mostUnrest = gun.m_wInfo->m_maxShotRandomRange - gun.m_wInfo->m_minShotRandomRange;
    // Both must hold: the spread is more than twice the target's angle, and the unrest is above
    // 30% of its span. A near enemy fills a wide angle, so fire on it goes on without pauses.
    const bool isSteadying = spreadDegrees > 2 * targetDegrees && unrest > 0.3f * mostUnrest;

    // With a limit on consecutive shots, a held trigger is let go for a frame so that it can be
    // pressed again.
    const bool mustRelease = gun.m_wInfo->m_consecutiveShot > 0 && gun.m_isTriger;
    return missDegrees < targetDegrees + 0.2f && !isSteadying && !mustRelease;
}

}  // namespace dusk
