#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/audio/Sound.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Template.h"

namespace dusk {

class AnimatorController;
class ClipPlayer;
class GunEffect;
class LineView;
class Particles;
class WeaponInfo;

// All that is seen and heard of a gun. The GunEffect on the same object decides which of these steps a shot and a
// reload are made of. A squad member's gun has no animation, casings or recoil.
class GenericShooter : public Component {
public:
    // The spent casings. It grows only when the oldest is still flying.
    class ShellActive {
    public:
        ShellActive(TemplatePtr shell, int count);

        // Shows the next casing at that place, and gives its index.
        size_t GetShell(const Object& shellPos);
        Object& shell(size_t index) const { return *shells.at(index); }
        void Deactivate(size_t index) const { shell(index).SetActive(false); }
        void DeactivateAll() const;
        size_t Count() const { return shells.size(); }

    private:
        void Add(int count);

        TemplatePtr m_shell;
        Ref<Object> m_empty;
        std::vector<Ref<Object>> shells;
        size_t activeIndex = 0;
    };

    // Authored.
    Ref<SoundSource> myAudioSource;
    Ref<SoundSource> fireAudioSource;
    SoundClipPtr emptySound, fireSound, reloadSound, reload2Sound, switchWeaponClip;
    ClipPtr fireAnim, reloadAnim, reload2Anim, readyAnim;
    float fireAnimSpeed = 1.1f;
    TemplatePtr shell;
    int m_preInstantiateShellCount = 15;
    float shellejectdelay = 0.05f;
    TemplatePtr m_gunLinePrefab;
    float m_gunLineWidth = 0.03f;
    float m_particleBaseSize = 1;  // of its hit effects
    Ref<Object> m_muzzle;
    Ref<Object> shellPos;
    Ref<Particles> m_gunFlash1;  // used when there is no m_gunFlash2
    Ref<Object> m_gunFlash2;
    Ref<Object> clipShell;     // the magazine, hidden early in a reload
    Ref<Object> m_equipPoint;  // the grip
    std::shared_ptr<const AnimatorController> m_SoldierAC;
    std::vector<Ref<Object>> m_bodyObjects;  // the first-person arms
    int m_recoilCriterionSpeed = 1100;       // slower guns kick the camera

    // Set by Init.
    Ref<WeaponInfo> m_wInfo;
    bool m_isAni = false;  // the player's gun
    Ref<ClipPlayer> myanimation;
    std::unique_ptr<ShellActive> m_sells;
    float m_fireVolume = 1;
    bool m_isReloading = false;

    // For the weapon controller.
    void Init(int soldierKind, WeaponInfo* wInfo);
    void ShootEffects(int currAmmo, Vec3 direction);
    void ShootLineEffects(const Ray& shootRay, const RayHit& shootHit, std::string_view hitTag, int gunLineIndex);
    void StopEffects();
    void EmptyShot() const;
    Routine ReloadEffect(int currAmmo, int storeAmmo, float time);
    void SwitchWeaponEffect();
    // Ends whatever is under way, leaving no flash, casing or kick behind.
    void Rest();
    void Disable() override { Rest(); }

    // The steps, for the GunEffect.
    void Flash(Object& flame);
    void PlayFireSound(SoundSource& source) const;
    void PlaySound(const SoundClipPtr& sound, float pitch = 1) const;
    void Animate(const ClipPtr& clip, float speed) const;
    void Ejectshell(float delay, Object& from, bool isPushed = true);
    // Stretches reloadAnim over that time; the sound is as much quicker or slower.
    void BeginReload(const SoundClipPtr& sound, const Clip& timing, float time);

private:
    static Routine HideFor(Ref<Object> part, float seconds);
    Routine ProcFlash(Ref<Object> flame);
    Routine ProcEjectshell(float delay, Ref<Object> from, bool isPushed);
    Routine RecoilEffect();

    Ref<GunEffect> effect_;
    Ref<Object> camera_;
    Ref<Object> shownFlame_;
    std::vector<Ref<LineView>> m_gunLines;  // one for each pellet
    RunningRoutine recoil_;
};

}  // namespace dusk
