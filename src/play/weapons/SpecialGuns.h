#pragma once

// The five bullet guns that need more than the ordinary presentation. Launchers.h has the other two.

#include <array>

#include "play/weapons/GunEffect.h"

namespace dusk {

// A belt that shows the last few rounds running out.
class MachinegunEffect : public GunEffect {
public:
    std::array<Ref<Object>, 8> bullets;  // from the feed outward

    void ShootEffect(int currAmmo, Vec3 direction) override;
    Routine ReloadEffect(int currAmmo, int storeAmmo, float time) override;

private:
    Routine SetAmmoBelt(int ammo, float wait);

    RunningRoutine beltChange_;
};

// Barrels that spin up and down, and fire that loops for as long as the trigger is held.
class MinigunEffect : public GunEffect {
public:
    Ref<Object> barrels;
    Vec3 barrelrotatedirection{0, 0, 1};
    SoundClipPtr servosound;
    Ref<SoundSource> servoAudioSource;

    bool isShoot = false;
    float wantedspeed = 0;  // degrees a second

    void ShootEffect(int, Vec3) override { isShoot = true; }
    void StopEffect() override { isShoot = false; }
    bool KicksCamera() const override { return false; }
    void Frame() override;

private:
    void SpinUp();
    void SpinDown();

    float wantedpitch = 0;
};

// A drum that is emptied, and then loaded one cartridge at a time.
class RevolverEffect : public GunEffect {
public:
    static constexpr int clipSize = 6;

    std::array<Ref<Object>, clipSize> bullets;
    std::array<ClipPtr, clipSize> reloadBAnims;  // by chamber, like the bullets
    ClipPtr toreloadAnim, reloadlastAnim;
    SoundClipPtr toreloadSound, reloadonceSound, reloadlastSound;

    void ShootEffect(int, Vec3) override { Fire(); }
    Routine ReloadEffect(int currAmmo, int storeAmmo, float time) override;

private:
    void SetAmmoDrum(int ammo) const;
};

// A pump after each shot, and shells loaded one by one.
class ShotgunEffect2 : public GunEffect {
public:
    SoundClipPtr pumpSound, reloadonceSound, reloadlastSound;
    ClipPtr toreloadAnim, reloadonceAnim, reloadlastAnim, pumpAnim;
    Ref<Object> handshell;

    void Wake() override { handshell->SetActive(false); }
    void Rest() override {
        GunEffect::Rest();
        if (handshell) handshell->SetActive(false);
    }
    void ShootEffect(int currAmmo, Vec3 direction) override;
    Routine ReloadEffect(int currAmmo, int storeAmmo, float time) override;

private:
    Routine Pump();

    RunningRoutine pump_;
};

// Two pistols that fire in turn, the first one first.
class AkimboShooterEffect : public GunEffect {
public:
    struct Pistol {
        ClipPtr fireAnim;
        Ref<SoundSource> fireAudioSource;
        Ref<Object> m_muzzle;
        Ref<Object> shellPos;
        Ref<Particles> m_gunFlash;
    };

    std::array<Pistol, 2> pistols;
    bool fireleft = false;  // the second is next

    void ShootEffect(int currAmmo, Vec3 direction) override;
    const Object& FiredMuzzle() const override { return *pistols[fireleft ? 0 : 1].m_muzzle; }
};

}  // namespace dusk
