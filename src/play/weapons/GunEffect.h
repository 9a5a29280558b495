#pragma once

#include "play/weapons/GenericShooter.h"

namespace dusk {

// How an ordinary gun shoots and reloads. Each special gun derives from it, and states where it differs.
class GunEffect : public Component {
public:
    virtual void Init(GenericShooter& shooter) { gun = shooter; }
    // currAmmo is what is left after the shot.
    virtual void ShootEffect(int currAmmo, Vec3 direction);
    virtual void StopEffect() {}
    // A shot or reload was cut short: whatever it had brought out is put away.
    virtual void Rest() { StopEffect(); }
    virtual Routine ReloadEffect(int currAmmo, int storeAmmo, float time);
    virtual bool KicksCamera() const { return true; }
    virtual const Object& FiredMuzzle() const { return *gun->m_muzzle; }

protected:
    // The flash, the sound and the clip, with no casing.
    void Fire();

    Ref<GenericShooter> gun;
};

}  // namespace dusk
