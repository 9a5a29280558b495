/*
 * Varies the ordinary shot and reload for guns with a belt, spinning barrels, a drum, a pump or a
 * second pistol. Most of these effects answer a shot with a few calls to the shooter and a delayed
 * routine, but the minigun just sets a flag that its Frame acts on. The reloads that load one
 * round at a time derive a playing speed from the clip lengths and the time allowed, and wait for
 * each clip in turn.
 */
#include "play/weapons/SpecialGuns.h"

#include "data/catalogue/WeaponInfo.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/particles/Particles.h"
#include "play/session/PlayerHealth.h"

namespace dusk {

void MachinegunEffect::ShootEffect(int currAmmo, Vec3 direction) {
    GunEffect::ShootEffect(currAmmo, direction);
    if (!gun->m_isAni) return;
    // In quick fire the next shot replaces a belt change that is still waiting, so an older count
    // cannot arrive after a newer one.
    beltChange_.Stop();
    beltChange_ = StartRoutine(SetAmmoBelt(currAmmo, 0.11f));
}

// One cartridge more than is left always shows: the one in the feed.
Routine MachinegunEffect::SetAmmoBelt(int ammo, float wait) {
    co_await Seconds(wait);
    for (int i = 0; i < int(bullets.size()); ++i) bullets.at(i)->SetActive(i <= std::max(ammo, 0));
}

Routine MachinegunEffect::ReloadEffect(int currAmmo, int storeAmmo, float time) {
    const bool isShortBelt = storeAmmo <= 5 || (currAmmo >= 1 && currAmmo <= 6);
    const Clip& timing = isShortBelt ? *gun->reload2Anim : *gun->reloadAnim;
    // 100 is more than the belt's eight cartridges, so all of them show again.
    StartRoutine(SetAmmoBelt(100, timing.length * 0.35f));
    gun->BeginReload(isShortBelt ? gun->reload2Sound : gun->reloadSound, timing, time);
    co_await Seconds(time);
}

void MinigunEffect::Frame() {
    // Frames can come before Init has set the gun.
    if (!gun) return;
    if (Time::scale == 0 || PlayerHealth::m_isDead) {
        // Clearing the flag means that the barrels do not spin up again after a pause until
        // another shot is fired.
        isShoot = false;
        servoAudioSource->Stop();
    }
    isShoot ? SpinUp() : SpinDown();
    servoAudioSource->pitch = wantedpitch;
    barrels->SetLocalRotation(barrels->localRotation() *
                              FromEuler(barrelrotatedirection * Time::Delta() * wantedspeed));
}

// Runs each frame of a burst, so each loop is started only when it is not already playing;
// otherwise it would begin again every frame.
void MinigunEffect::SpinUp() {
    wantedspeed = 2000;
    wantedpitch = 1;
    if (!servoAudioSource->isPlaying()) {
        servoAudioSource->loop = true;
        servoAudioSource->Play(servosound);
    }
    if (Particles& flash = *gun->m_gunFlash1; !flash.IsPlaying()) {
        flash.loop = true;
        flash.simulationSpeed = 3;
        flash.Play();
    }
    if (gun->myanimation && !gun->myanimation->isPlaying()) gun->myanimation->Loop(gun->fireAnim, gun->fireAnimSpeed);
    if (SoundSource& fire = *gun->fireAudioSource; !fire.isPlaying()) {
        fire.loop = true;
        fire.pitch = 7;
        fire.Play(gun->fireSound);
    }
}

void MinigunEffect::SpinDown() {
    constexpr float m_detaTime = 0.02f;  // not the frame's own, so that it runs down in a pause too
    // Each frame takes 6 % off the speed, 2000 to 1880 in the first, and 8 % off the pitch.
    wantedspeed -= wantedspeed * 3 * m_detaTime;
    wantedpitch -= wantedpitch * 4 * m_detaTime;  // the servo winds down, looping still, until the next burst
    gun->fireAudioSource->Stop();
    gun->m_gunFlash1->Stop();
    // The clip is compared first, so that a reload or ready clip is not stopped as well.
    if (gun->myanimation && gun->myanimation->clip() == gun->fireAnim) gun->myanimation->Stop();
}

namespace {

// The chambers, counted from 0, in the order in which they are loaded.
constexpr std::array<size_t, RevolverEffect::clipSize> kLoadingOrder = {4, 5, 2, 3, 1, 0};

}  // namespace

void RevolverEffect::SetAmmoDrum(int ammo) const {
    if (ammo < 0 || ammo > clipSize) return;
    // With 2 rounds, chambers 4 and 5 are filled and the rest are empty. A count outside 0 to 6
    // leaves the drum as it was.
    for (int i = 0; i < clipSize; ++i) bullets.at(kLoadingOrder.at(i))->SetActive(i < ammo);
}

Routine RevolverEffect::ReloadEffect(int currAmmo, int storeAmmo, float time) {
    float fullLength = toreloadAnim->length + reloadlastAnim->length;
    for (const ClipPtr& clip : reloadBAnims) fullLength += clip->length;
    // The time covers a reload from empty, and a partial one ends sooner. If opening and closing
    // last 1 s each and the six loading clips 0.5 s each, the 5 s fit into 2.5 s at speed 2. With
    // 4 rounds left, two clips are played and it takes 1.5 s.
    const float speed = fullLength / time;
    const auto begin = [&](const ClipPtr& clip, const SoundClipPtr& sound) {
        gun->Animate(clip, speed);
        gun->PlaySound(sound, speed);
        return clip->length / speed;
    };

    SetAmmoDrum(currAmmo);
    const float opening = begin(toreloadAnim, toreloadSound);
    co_await Seconds(opening * 0.6f);
    // One casing falls for each spent chamber, all together and without a push: with 4 rounds
    // left, two.
    for (int spent = currAmmo; spent < clipSize; ++spent) gun->Ejectshell(gun->shellejectdelay, *gun->shellPos, false);
    co_await Seconds(opening * 0.4f);

    // Loading goes on from the rounds still in the drum. From 4, the next cartridges go into
    // chambers 1 and 0, each with the clip of its own chamber.
    for (int bulletactivator = currAmmo; bulletactivator < std::min(clipSize, storeAmmo); ++bulletactivator) {
        SetAmmoDrum(bulletactivator + 1);
        co_await Seconds(begin(reloadBAnims.at(kLoadingOrder.at(bulletactivator)), reloadonceSound));
    }
    co_await Seconds(begin(reloadlastAnim, reloadlastSound));
}

void ShotgunEffect2::ShootEffect(int currAmmo, Vec3) {
    Fire();
    pump_.Stop();
    // The last shot is not followed by a pump, and so throws no casing here; the end of the reload
    // throws one.
    if (currAmmo > 0) pump_ = StartRoutine(Pump());
}

// A squad member's pump is only heard, straight after the shot.
Routine ShotgunEffect2::Pump() {
    // The player's pump waits for the fire clip, which it would otherwise replace.
    if (gun->m_isAni) co_await Seconds(gun->fireAnim->length);
    gun->PlaySound(pumpSound, gun->fireAnimSpeed);
    gun->Animate(pumpAnim, gun->fireAnimSpeed);
    gun->Ejectshell(gun->shellejectdelay, *gun->shellPos);
}

Routine ShotgunEffect2::ReloadEffect(int currAmmo, int storeAmmo, float time) {
    const int m_clip = gun->m_wInfo->clip();
    // Speed is worked out for a full magazine. With 0.5 s to open, 0.5 s a shell and 7 shells, 4 s
    // fit into 2 s at speed 2, and each shell takes 0.25 s. The closing clip is not counted: it
    // follows at its normal speed.
    const float speed = (toreloadAnim->length + reloadonceAnim->length * float(m_clip)) / time;
    const float oneShell = reloadonceAnim->length / speed;

    // A pump still waiting from the last shot would break into the reload's clips.
    pump_.Stop();
    gun->Animate(toreloadAnim, speed);
    co_await Seconds(toreloadAnim->length / speed);
    for (int loaded = currAmmo; loaded < std::min(storeAmmo, m_clip); ++loaded) {
        gun->PlaySound(reloadonceSound);
        gun->Animate(reloadonceAnim, speed);
        // The shell is seen in the hand for the first 40 % of its clip, and hidden for the rest as
        // it goes in.
        handshell->SetActive(true);
        co_await Seconds(0.4f * oneShell);
        handshell->SetActive(false);
        co_await Seconds(0.6f * oneShell);
    }
    gun->PlaySound(reloadlastSound);
    gun->Animate(reloadlastAnim, 1);
    gun->Ejectshell(1.5f * gun->shellejectdelay, *gun->shellPos);
    co_await Seconds(reloadlastAnim->length);
}

void AkimboShooterEffect::ShootEffect(int, Vec3) {
    const Pistol& pistol = pistols[fireleft ? 1 : 0];
    // The flag turns before the shot's line is drawn, so FiredMuzzle reads it the other way round.
    // After the first shot it is true, and FiredMuzzle gives pistol 0, which has just fired.
    // ShootLineEffects must therefore follow ShootEffects.
    fireleft = !fireleft;
    pistol.m_gunFlash->Play();
    gun->PlayFireSound(*pistol.fireAudioSource);
    gun->Animate(pistol.fireAnim, gun->fireAnimSpeed);
    gun->Ejectshell(gun->shellejectdelay, *pistol.shellPos);
}

}  // namespace dusk
