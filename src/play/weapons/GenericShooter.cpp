/*
 * Carries out the sights and sounds of a gun, while a GunEffect on the same object chooses among
 * them. A shot enters through ShootEffects, passes to the effect, and comes back as calls to
 * Flash, PlayFireSound, Animate and Ejectshell. What takes time runs as a routine, and Rest stops
 * these and restores what they would have restored themselves. Init must come first, since it
 * finds the effect and creates what the player's gun alone has; for other guns those references
 * stay empty and the steps that need them do nothing.
 */
#include "play/weapons/GenericShooter.h"

#include "data/catalogue/WeaponInfo.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "play/effects/RaycastEffect1.h"
#include "play/session/GamePlayManager.h"
#include "play/weapons/GunEffect.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

GenericShooter::ShellActive::ShellActive(TemplatePtr shell, int count)
    : m_shell(std::move(shell)), m_empty(Object::Create("Shells")) {
    // At least one casing must exist, because GetShell looks at the first when it reaches the end.
    Add(std::max(count, 1));
}

void GenericShooter::ShellActive::Add(int count) {
    for (int i = 0; i < count; ++i) shells.emplace_back(m_shell->Instantiate(m_empty))->SetActive(false);
}

// Casings are handed out in order of index. With 15 of them, the 16th call finds activeIndex at
// the end: if casing 0 is hidden it starts again there, otherwise it adds a casing and returns
// index 15. As a casing is hidden about a second after it appears, ten shots a second do not make
// the pool grow.
size_t GenericShooter::ShellActive::GetShell(const Object& shellPos) {
    if (activeIndex == shells.size()) {
        if (shell(0).activeSelf()) {
            Add(1);
        } else {
            activeIndex = 0;
        }
    }
    Object& casing = shell(activeIndex);
    casing.SetActive(false);  // which stops it, should it still be flying
    casing.SetPosition(shellPos.position());
    casing.SetRotation(shellPos.rotation());
    casing.SetActive(true);
    return activeIndex++;
}

void GenericShooter::ShellActive::DeactivateAll() const {
    for (Object* casing : shells) {
        if (casing) casing->SetActive(false);
    }
}

void GenericShooter::Init(int soldierKind, WeaponInfo* wInfo) {
    m_wInfo = wInfo;
    m_isAni = soldierKind == WeaponShooting::kPlayer;
    const GamePlayManager& play = *GamePlayManager::instance;
    m_fireVolume = m_isAni ? play.m_playerWeaponVolume : play.m_soldierWeaponVolume;
    for (SoundSource* source : object().GetAllInChildren<SoundSource>()) {
        source->volume = m_fireVolume;
        source->isPositional = !m_isAni;
    }

    // Without a prefab there are no lines, and ShootLineEffects returns early. Otherwise its
    // gunLineIndex must be below m_projectileCount.
    for (int pellet = 0; m_gunLinePrefab && pellet < wInfo->m_projectileCount; ++pellet) {
        auto& line = m_gunLinePrefab->Instantiate(m_muzzle).Require<LineView>();
        line.startWidth = line.endWidth = m_gunLineWidth;
        m_gunLines.emplace_back(line);
    }

    if (m_isAni) {
        camera_ = GamePlayManager::m_mainCamera1->object();
        myanimation = object().Get<ClipPlayer>();
        object().Add<FirstPerson>();
        if (shell) m_sells = std::make_unique<ShellActive>(shell, m_preInstantiateShellCount);
    } else {
        for (const Ref<Object>& arms : m_bodyObjects) arms->SetActive(false);
    }

    // This comes last, so that the effect receives a shooter whose other fields are already set.
    // Until then Rest does nothing.
    effect_ = object().Get<GunEffect>();
    effect_->Init(*this);
}

void GenericShooter::ShootEffects(int currAmmo, Vec3 direction) {
    effect_->ShootEffect(currAmmo, direction);
    if (!m_isAni || !effect_->KicksCamera() || m_wInfo->speed() >= m_recoilCriterionSpeed) return;
    // Two recoil routines at once would both move the camera, so the new kick replaces the old one
    // and starts again from its full size.
    recoil_.Stop();
    recoil_ = StartRoutine(RecoilEffect());
}

Routine GenericShooter::RecoilEffect() {
    for (float kick = 0.1f; kick > 0.01f;) {
        camera_->SetLocalPosition({kick, 0, 0});
        const float previousStep = Time::Now();
        co_await Seconds(0.02f);
        // The kick shrinks by the time that really passed. A step of 0.02 s takes off 14 %, from
        // 0.1 to 0.086, so it falls below 0.01 after about 16 steps, or a third of a second.
        kick = Lerp(kick, 0, (Time::Now() - previousStep) * 7);
    }
    camera_->SetLocalPosition(Vec3(0));
}

void GenericShooter::ShootLineEffects(const Ray& shootRay, const RayHit& shootHit, std::string_view hitTag,
                                      int gunLineIndex) {
    if (m_gunLines.empty()) return;
    RaycastEffect1::Shoot(*m_gunLines.at(gunLineIndex), effect_->FiredMuzzle(), shootRay, shootHit, hitTag,
                          m_particleBaseSize);
}

void GenericShooter::StopEffects() { effect_->StopEffect(); }

void GenericShooter::EmptyShot() const { PlaySound(emptySound); }

void GenericShooter::SwitchWeaponEffect() {
    PlaySound(switchWeaponClip);
    Animate(readyAnim, 1);
}

Routine GenericShooter::ReloadEffect(int currAmmo, int storeAmmo, float time) {
    m_isReloading = true;
    // The lower limit on time matters because the effects divide clip lengths by it. A reload that
    // is cut short does not get to the line after this one, which is why Rest clears the flag too.
    co_await effect_->ReloadEffect(currAmmo, storeAmmo, std::max(time, 0.01f));
    m_isReloading = false;
}

void GenericShooter::BeginReload(const SoundClipPtr& sound, const Clip& timing, float time) {
    // A clip of 3 s in a reload of 2 s plays at 1.5, and so does the sound. The other clip,
    // timing, decides just how long the magazine stays hidden.
    const float reloadAnimSpeed = reloadAnim->length / time;
    if (clipShell) StartRoutine(HideFor(clipShell, 0.2f * timing.length));
    PlaySound(sound, reloadAnimSpeed);
    Animate(reloadAnim, reloadAnimSpeed);
}

Routine GenericShooter::HideFor(Ref<Object> part, float seconds) {
    part->SetActive(false);
    co_await Seconds(seconds);
    part->SetActive(true);
}

void GenericShooter::Rest() {
    if (!effect_) return;
    // The routines go first, or one of them could undo the lines below. A flash stopped within its
    // 0.05 s would stay lit, a magazine stopped in HideFor would stay hidden, and a stopped kick
    // would leave the camera off centre.
    StopRoutines();
    effect_->Rest();
    m_isReloading = false;
    if (shownFlame_) shownFlame_->SetActive(false);
    if (clipShell) clipShell->SetActive(true);
    if (m_sells) m_sells->DeactivateAll();
    if (camera_) camera_->SetLocalPosition(Vec3(0));
}

void GenericShooter::Flash(Object& flame) { StartRoutine(ProcFlash(flame)); }

Routine GenericShooter::ProcFlash(Ref<Object> flame) {
    // Remembered so that Rest can put out a flash whose routine it has stopped.
    shownFlame_ = flame;
    flame->SetLocalEuler({0, 0, Random::Float(0, 360)});
    flame->SetActive(true);
    co_await Seconds(0.05f);
    flame->SetActive(false);
}

void GenericShooter::PlayFireSound(SoundSource& source) const {
    source.pitch = Random::Float(0.9f, 1);
    source.Play(fireSound);
}

void GenericShooter::PlaySound(const SoundClipPtr& sound, float pitch) const {
    // All sounds but the shots share this source, so the pitch is set each time; otherwise a
    // stretched reload would colour the next sound.
    myAudioSource->pitch = pitch;
    myAudioSource->Play(sound);
}

void GenericShooter::Animate(const ClipPtr& clip, float speed) const {
    if (myanimation) myanimation->Play(clip, speed);
}

void GenericShooter::Ejectshell(float delay, Object& from, bool isPushed) {
    if (m_sells) StartRoutine(ProcEjectshell(delay, from, isPushed));
}

Routine GenericShooter::ProcEjectshell(float delay, Ref<Object> from, bool isPushed) {
    co_await Seconds(delay);
    const size_t index = m_sells->GetShell(*from);
    // A casing that is not pushed just appears at its place, as when the revolver's drum is
    // emptied.
    if (isPushed) {
        co_await NextFrame();
        Object& casing = m_sells->shell(index);
        auto& body = casing.Require<RigidBody>();
        body.AddRelativeForce({60, 70, 0});
        body.AddRelativeTorque({500, 20, 800});
        casing.SetLocalRotation(object().localRotation() * AroundAxis(kUp, Random::Float(-90, 90)));
    }
    co_await Seconds(1);
    m_sells->Deactivate(index);
}

}  // namespace dusk
