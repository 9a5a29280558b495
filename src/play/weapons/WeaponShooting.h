#pragma once

#include <vector>

#include "data/player/EquipedWeapons.h"
#include "platform/scene/Template.h"

namespace dusk {

class Camera;
class GenericShooter;
class WeaponInfo;

// The gun controller of the player and of each squad member: it turns a trigger into shots, spends the magazine, casts
// the rays, reloads, switches and throws bombs. What is seen and heard of it is the gun's GenericShooter.
class WeaponShooting : public Component {
public:
    static constexpr int kPlayer = 0;
    static constexpr int kSquadMember = 1;
    static constexpr LayerMask m_layermask =
        MaskOf({Layer::Structure, Layer::Floor, Layer::EnemyHead, Layer::EnemyBody});
    static inline const Vec3 m_angularVelocity{10.9f, 0, 20.3f};  // of a thrown bomb, radians a second

    int m_soldierKind = kPlayer;
    std::vector<EquipedWeapons::ItemPtr> m_equipedWeapons;
    int m_selectedWeaponIndex = 0;
    EquipedWeapons::ItemPtr m_equipedWeapon;  // the slot in hand; none before Init
    Ref<Object> m_selectedGun;
    Ref<WeaponInfo> m_wInfo;  // the gun's own copy of its definition
    Ref<GenericShooter> genericShooter;

    Vec3 m_aimDerctionPoint;  // the player's is on the screen; a squad member's is in the world, and set by his AI
    bool m_isTriger = false;
    bool m_isWating = false;  // reloading or switching
    float m_randomRange = 0;  // the player's spread, as a share of the screen's height
    int m_bombRemain = 0;

    Event<> onShoot, onReload, onThrowBomb, onSwitchWeapon;

    void Init(std::vector<EquipedWeapons::ItemPtr> equipedWeapons, int soldierKind);
    void Frame() override { Proc(Time::Delta()); }
    // For good, and a reload under way too.
    void CeaseFire();

    Object& gunEnd() const;
    bool isReloading() const;

    static void ThrowProjectile(Object& projectile, Vec3 position, Vec3 direction, float force);

private:
    void Proc(float deltaTime);
    // Both answer whether the gun may go on to fire in this frame.
    bool ProcPlayer();
    bool ProcSoldier();
    void FireBurst();
    bool Shoot();
    Ray PlayerRay();
    void ShootRay(const Ray& ray, int gunLineIndex);
    void ShootRayShotgun(Vec3 direction);
    bool CheckEmptyShot();
    void SetRandomAimPointer();

    void LoadGun();
    void LoadBomb(int bombCount);
    void ResetAmmo(EquipedWeapons::Item& item, int shootLimit) const;
    void ReloadGun();
    Routine CoGunReloadPlayer();
    Routine CoGunReloadSoldier();
    Routine SwitchWeapon();
    void ThrowBomb(Vec2 destPoint);

    bool isPlayer() const { return m_soldierKind == kPlayer; }
    int& magazine() const { return m_equipedWeapon->play.m_ammoRemain; }
    int reserve() const { return m_equipedWeapon->m_oWeapon->ammo; }

    std::vector<Ref<Object>> m_guns;  // by slot, each made when it is first taken in hand
    Ref<Camera> m_camera1;
    TemplatePtr m_bomb;
    int m_damage = 0;  // of one ray
    bool m_onFire = false;
    bool emptyShooted = false;       // this press of the trigger has had its click
    int m_consecutiveShotCount = 0;  // since the trigger went down
    int m_shootMultiple = 0;         // the last firing slot used
    float m_lastShotTimer = 0;
    float m_bombTimer = 100;
};

}  // namespace dusk
