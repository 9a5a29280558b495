/*
 * Turns one shooter's trigger into shots, frame by frame. Proc advances the timers, lets
 * ProcPlayer or ProcSoldier decide whether the gun is free, and hands a held trigger to FireBurst,
 * then Shoot and, for bullets, ShootRay, where damage is dealt. Reloads and switches are routines
 * lasting many frames; m_isWating is up for their whole length and blocks shots. Init has to run
 * first, since it puts a gun in hand; until then Proc returns at once.
 */
#include "play/weapons/WeaponShooting.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "platform/core/Device.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/input/Bindings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "play/aiming/AimMove.h"
#include "play/aiming/AimPointer.h"
#include "play/effects/HitTag.h"
#include "play/enemies/EnemyHealth.h"
#include "play/hud/MobileInputUI.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/weapons/Explosion.h"
#include "play/weapons/GenericShooter.h"
#include "shell/MainManager1.h"
#include "shell/TutorialManager.h"

namespace dusk {
namespace {

constexpr float kReloadLeadIn = 0.3f;  // seconds between the last shot and the reload's presentation

struct Requests {
    bool fire, reload, bomb, weapon;
};

// All are read in every frame, so a press made while the gun is busy is lost and not saved up.
Requests ReadRequests() {
    if (MainManager1::isMobile || MainManager1::isMobileTestPC) {
        return {MobileInputUI::m_isFire1 || MobileInputUI::m_isFire2, MobileInputUI::isReload(),
                MobileInputUI::isBomb(), MobileInputUI::isWeapon()};
    }
    return {Bindings::IsHeld("Fire1"), Bindings::IsHeld("Fire2"), Input::KeyPressed(Key::B), Input::KeyPressed(Key::W)};
}

}  // namespace

// The order matters: the kind steers ResetAmmo and LoadGun, and LoadGun needs the camera, the
// sized m_guns and filled magazines to show. The list needs at least one slot, or LoadGun's at()
// throws.
void WeaponShooting::Init(std::vector<EquipedWeapons::ItemPtr> equipedWeapons, int soldierKind) {
    m_soldierKind = soldierKind;
    m_equipedWeapons = std::move(equipedWeapons);
    m_camera1 = GamePlayManager::m_mainCamera1;
    for (const auto& slot : m_equipedWeapons) {
        slot->play.Init();
        ResetAmmo(*slot, slot->m_oWeapon->wInfo()->clip());
    }
    m_guns.resize(m_equipedWeapons.size());
    LoadGun();
    if (isPlayer()) {
        LoadBomb(PersistentData::ownedBombCount);
        ShowMobileUI::SetRemainBomb(m_bombRemain);
    }
    // The counter always shows the player's gun, whoever fired; before he has one it stays as it is.
    for (Event<>* event : {&onSwitchWeapon, &onShoot, &onReload}) event->Add([] { ShowMobileUI::SetBullet(); });
    onThrowBomb.Add({this, [this] { ShowMobileUI::SetRemainBomb(m_bombRemain); }});
}

// A stopped routine never reaches the line that lowers m_isWating, so the flag is cleared here by
// hand.
void WeaponShooting::CeaseFire() {
    SetEnabled(false);
    StopRoutines();
    m_isTriger = m_isWating = false;
    if (genericShooter) genericShooter->Rest();
}

Object& WeaponShooting::gunEnd() const { return *genericShooter->m_muzzle; }

bool WeaponShooting::isReloading() const { return genericShooter && genericShooter->m_isReloading; }

void WeaponShooting::LoadGun() {
    m_equipedWeapon = m_equipedWeapons.at(m_selectedWeaponIndex);
    const OwnedWeapons::Item& owned = *m_equipedWeapon->m_oWeapon;
    Ref<Object>& gun = m_guns.at(m_selectedWeaponIndex);
    const bool isNew = !gun;
    if (isNew) gun = owned.gObject()->Instantiate(isPlayer() ? &m_camera1->object() : nullptr);

    m_selectedGun = gun;
    m_wInfo = gun->GetInChildren<WeaponInfo>();
    m_wInfo->set_upgradeLevel(owned.upgradeLevel);
    genericShooter = gun->GetInChildren<GenericShooter>();
    if (isNew) genericShooter->Init(m_soldierKind, m_wInfo);
    gun->SetActive(true);

    // Slot numbers depend on each gun's slot length, so the old one must not be kept. At 60 s,
    // 0.125 s slots are at 480 and 0.5 s slots at 120; the new gun would stay silent until slot
    // 481, at 240.5 s.
    m_shootMultiple = 0;
    // Split over the rays of one shot and cut to a whole number: 100 over 8 pellets is 12 each, so
    // 96 when all of them hit.
    m_damage = m_wInfo->damagePerShot() / m_wInfo->m_projectileCount;
    if (isPlayer()) {
        ShowMobileUI::SetSelectedWeapon(m_wInfo->m_ImageWhite, m_wInfo->m_lable);
        ShowMobileUI::SetBullet(magazine(), reserve());
        AimPointer::SetAimPointer(m_wInfo->m_aimPointType);
    }
    ShowMobileUI::SetBullet();
}

void WeaponShooting::LoadBomb(int bombCount) {
    m_bomb = Templates::Load(ItemManager::kWeaponFolder + std::string("Bomb"));
    m_bombRemain = bombCount;
}

// Pools magazine and reserve and deals them out again, so no round is lost by reloading early.
// With a limit of 30, 7 in the magazine and 50 in reserve become 30 and 27.
void WeaponShooting::ResetAmmo(EquipedWeapons::Item& item, int shootLimit) const {
    int& rounds = item.play.m_ammoRemain;
    if (!isPlayer()) {
        rounds = shootLimit;  // the squad never runs out
        return;
    }
    const int all = SaturatingAdd(item.m_oWeapon->ammo, rounds);
    rounds = std::clamp(all, 0, shootLimit);
    item.m_oWeapon->ammo = all - rounds;
    const bool isLent = Phases::m_selectedPhase->isBonus() || TutorialManager::isTutorial;
    if (!isLent) ItemManager::ownedWeapons->Modify(item.m_oWeapon);
}

void WeaponShooting::Proc(float deltaTime) {
    if (!m_equipedWeapon) return;
    m_lastShotTimer += deltaTime;
    m_bombTimer += deltaTime;
    if (!(isPlayer() ? ProcPlayer() : ProcSoldier())) return;

    if (m_isTriger) {
        FireBurst();
    } else if (m_onFire) {
        // Runs once after a burst, when the trigger is up. Only here does the count go back to 0,
        // so a gun limited to 3 consecutive shots needs a release before its fourth.
        m_onFire = false;
        genericShooter->StopEffects();
        m_consecutiveShotCount = 0;
    }
}

// Requests are taken in order of rank: bomb, switch, reload, trigger. The bomb stands before the
// m_isWating test and can therefore be thrown during a reload.
bool WeaponShooting::ProcPlayer() {
    SetRandomAimPointer();
    const Requests wanted = ReadRequests();
    if (wanted.bomb) {
        ThrowBomb(AimMove::position());
        return false;
    }
    if (m_isWating) return false;
    if (wanted.weapon) {
        StartRoutine(SwitchWeapon());
        return false;
    }
    if (wanted.reload && magazine() < m_wInfo->clip()) {
        if (!CheckEmptyShot()) ReloadGun();
        return false;
    }

    if (!wanted.fire) emptyShooted = false;
    m_isTriger = wanted.fire;
    // An empty magazine reloads by itself, held trigger or not. ReloadGun raises m_isWating, so
    // the return below already refuses this frame.
    if (magazine() <= 0 && reserve() >= 1) ReloadGun();
    return !m_isWating;
}

// Ignores the reserve, because ResetAmmo fills a squad member's magazine from nothing. m_isTriger
// has to be raised from outside, and again after a reload, since ReloadGun lowers it.
bool WeaponShooting::ProcSoldier() {
    if (!m_isWating && magazine() <= 0) ReloadGun();
    return !m_isWating;
}

void WeaponShooting::FireBurst() {
    if (CheckEmptyShot() || m_lastShotTimer < m_wInfo->m_waitNextShot) return;
    // The game clock is cut into slots of one shot's length, and each slot allows one burst.
    if (m_wInfo->m_timeBetweenBullets > 0) {
        // With 0.25 s slots, 10.1 s and 10.2 s both fall in slot 40, so the second is refused;
        // 10.25 s opens slot 41.
        const int slot = Truncate(Time::PreciseNow() / m_wInfo->m_timeBetweenBullets);
        if (slot <= m_shootMultiple) return;
        m_shootMultiple = slot;
    }
    // Shoot sets m_lastShotTimer to 0, but the wait is tested before the loop, so shots of one
    // burst do not hold each other up. A burst of 3 with 2 rounds left ends after 2.
    for (int shot = 0; shot < m_wInfo->m_sameTimeShotCount; ++shot) {
        Shoot();
        if (magazine() < 1) break;
    }
    onShoot();
    m_onFire = true;
}

// True when the player has no ammunition at all for this gun.
bool WeaponShooting::CheckEmptyShot() {
    const bool isEmpty = isPlayer() && magazine() <= 0 && reserve() <= 0;
    // emptyShooted still holds the previous answer here, so the click comes once; ProcPlayer
    // clears it when the trigger is released.
    if (isEmpty && !emptyShooted) {
        genericShooter->StopEffects();
        ++m_consecutiveShotCount;
        genericShooter->EmptyShot();
    }
    return emptyShooted = isEmpty;
}

bool WeaponShooting::Shoot() {
    const bool isSpent = m_wInfo->m_consecutiveShot >= 1 && m_consecutiveShotCount >= m_wInfo->m_consecutiveShot;
    // Refuses before anything is spent. The player's death silences the squad as well.
    if (PlayerHealth::m_isDead || Time::scale == 0 || magazine() < 1 || m_isWating || isSpent) return false;

    m_lastShotTimer = 0;
    --magazine();
    ++m_consecutiveShotCount;
    const Vec3 muzzle = gunEnd().position();
    const Ray ray = isPlayer() ? PlayerRay() : Ray{muzzle, Normalized(m_aimDerctionPoint - muzzle)};
    genericShooter->ShootEffects(magazine(), ray.direction);

    // Grenades and rockets have been launched by the presentation.
    if (m_wInfo->m_projectileType != WeaponInfo::ProjectileTypeEnum::bullet) return true;
    m_wInfo->m_projectileCount >= 2 ? ShootRayShotgun(ray.direction) : ShootRay(ray, 0);
    return true;
}

Ray WeaponShooting::PlayerRay() {
    m_aimDerctionPoint = Vec3(AimMove::position(), 0);
    const int spread = Truncate(m_randomRange * float(Screen::height));  // pixels
    // On a screen 1080 pixels high a range of 0.02 makes 21 pixels. Shotguns are left out, as
    // ShootRayShotgun scatters their pellets itself.
    if (m_wInfo->m_projectileCount < 2 && spread > 0) {
        m_aimDerctionPoint.x += float(Random::Int(-spread, spread - 1));
        m_aimDerctionPoint.y += float(Random::Int(-spread, spread - 1));
    }
    return m_camera1->RayThrough(Vec2(m_aimDerctionPoint));
}

void WeaponShooting::ShootRayShotgun(Vec3 direction) {
    const float spread = m_wInfo->m_spreadAim;
    for (int pellet = 0; pellet < m_wInfo->m_projectileCount; ++pellet) {
        // The offsets are added before normalizing, so m_spreadAim is a slope and not an angle:
        // 0.1 at right angles to a direction of length 1 turns the pellet by about 6 degrees.
        const Vec3 up = object().up() * Random::Float(-spread, spread);
        const Vec3 right = object().right() * Random::Float(-spread, spread);
        ShootRay({gunEnd().position(), Normalized(direction + up + right)}, pellet);
    }
}

void WeaponShooting::ShootRay(const Ray& ray, int gunLineIndex) {
    const auto hit = Physics::CastRay(ray, m_wInfo->m_range, m_layermask);
    if (!hit) return genericShooter->ShootLineEffects(ray, {}, HitTag::kNothing, gunLineIndex);

    auto* enemy = hit->collider->object().GetInParents<EnemyHealth>();
    if (!enemy) return genericShooter->ShootLineEffects(ray, *hit, HitTag::kStructure, gunLineIndex);

    const bool isHeadShot = enemy->HitArea(*hit);
    genericShooter->ShootLineEffects(ray, *hit, isHeadShot ? HitTag::kHead : HitTag::kBody, gunLineIndex);
    enemy->TakeDamage(m_damage, *hit, ray, m_soldierKind, isHeadShot);
}

// Widest just after a shot, and then back to rest at an even pace.
void WeaponShooting::SetRandomAimPointer() {
    if (!AimPointer::instance) return;
    // At a m_decRecoilReturn of 4, unrest is 1 at the shot, 0.5 after 0.125 s and 0 after 0.25 s.
    const float unrest = 1 - m_lastShotTimer * m_wInfo->m_decRecoilReturn;
    m_randomRange = Lerp(m_wInfo->m_minShotRandomRange, m_wInfo->m_maxShotRandomRange, unrest);
    AimPointer::ExpendAim(m_randomRange);
}

void WeaponShooting::ReloadGun() {
    m_isTriger = false;
    m_isWating = true;
    genericShooter->StopEffects();
    StartRoutine(isPlayer() ? CoGunReloadPlayer() : CoGunReloadSoldier());
}

Routine WeaponShooting::CoGunReloadPlayer() {
    co_await Seconds(kReloadLeadIn);
    // The lead-in is part of the gun's reload time: 2 s leaves 1.7 s for the presentation, and
    // anything below 0.3 s leaves 0.
    const float time = std::max(m_wInfo->m_waitForReload - kReloadLeadIn, 0.0f);
    co_await genericShooter->ReloadEffect(magazine(), reserve(), time);
    m_isWating = false;
    // The rounds move only now, so a reload cut off by CeaseFire leaves both counts as they were,
    // and onReload finds the new ones.
    ResetAmmo(*m_equipedWeapon, m_wInfo->clip());
    onReload();
}

Routine WeaponShooting::CoGunReloadSoldier() {
    co_await Seconds(std::max(m_wInfo->m_waitForReload, 0.9f));
    ResetAmmo(*m_equipedWeapon, m_wInfo->clip());
    m_isWating = false;
}

Routine WeaponShooting::SwitchWeapon() {
    m_isWating = true;
    // Goes round: with 3 slots, 2 is followed by 0. The old gun must be hidden before LoadGun,
    // which overwrites m_selectedGun.
    m_selectedWeaponIndex = (m_selectedWeaponIndex + 1) % int(m_equipedWeapons.size());
    m_selectedGun->SetActive(false);
    LoadGun();
    genericShooter->SwitchWeaponEffect();
    co_await Seconds(0.5f);
    m_isWating = false;
    onSwitchWeapon();
}

void WeaponShooting::ThrowBomb(Vec2 destPoint) {
    if (m_bombRemain <= 0 || m_bombTimer < 1 || Time::scale == 0) return;
    m_bombTimer = 0;
    const float force = m_bomb->prototype().Require<WeaponInfo>().m_throwForce;
    ThrowProjectile(m_bomb->Instantiate(), object().position(), m_camera1->RayThrough(destPoint).direction, force);

    --m_bombRemain;
    --PersistentData::ownedBombCount;
    onThrowBomb();
    PersistentData::SaveBasicData();
}

// A throw is lobbed twice as high as it is aimed, and never goes downward.
void WeaponShooting::ThrowProjectile(Object& projectile, Vec3 position, Vec3 direction, float force) {
    direction.y = std::max(2 * direction.y, 0.0f);
    Explosion::Throw(projectile, position, direction, force).angularVelocity = m_angularVelocity;
}

}  // namespace dusk
