/*
 * Builds an ordinary gun's shot and reload from the shooter's steps, and needs Init to have set
 * gun. The reload lasts exactly the given time, since BeginReload fits the clip to it.
 */
#include "play/weapons/GunEffect.h"

#include "platform/particles/Particles.h"

namespace dusk {

void GunEffect::Fire() {
    gun->m_gunFlash2 ? gun->Flash(*gun->m_gunFlash2) : gun->m_gunFlash1->Play();
    gun->PlayFireSound(*gun->fireAudioSource);
    gun->Animate(gun->fireAnim, gun->fireAnimSpeed);
}

void GunEffect::ShootEffect(int, Vec3) {
    Fire();
    gun->Ejectshell(gun->shellejectdelay, *gun->shellPos);
}

Routine GunEffect::ReloadEffect(int, int, float time) {
    gun->BeginReload(gun->reloadSound, *gun->reloadAnim, time);
    co_await Seconds(time);
}

}  // namespace dusk
