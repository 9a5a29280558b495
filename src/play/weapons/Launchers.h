#pragma once

#include <deque>

#include "play/weapons/GunEffect.h"

namespace dusk {

// A gun whose shot is an explosive.
class LauncherEffect : public GunEffect {
public:
    TemplatePtr projectile;
    Ref<Object> projectilePos;
    float m_speed = 0;  // metres a second

protected:
    // Gives the explosive this gun's damage and size.
    void Arm(Object& explosive) const;
};

// The grenade launcher. Its grenades fly along the shot, and each is made anew.
class SluggerEffect : public LauncherEffect {
public:
    void ShootEffect(int currAmmo, Vec3 direction) override;
};

// The rocket launcher. Its rockets leave along the tube, and come back to a small pool.
class RPGEffect : public LauncherEffect {
public:
    Ref<Object> rocket;  // the one seen in the tube
    Ref<Particles> muzzlesmoke;
    int m_projectilesLoadCount = 2;
    std::deque<Ref<Object>> m_projectiles;  // the free ones

    void Wake() override;
    void ShootEffect(int currAmmo, Vec3 direction) override;
    Routine ReloadEffect(int currAmmo, int storeAmmo, float time) override;

private:
    void MakeRocket();
    Routine ShowRocketAfter(float seconds);
};

}  // namespace dusk
