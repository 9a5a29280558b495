/*
 * Fires animations and turns the body and chest by keys, and hangs one weapon on the hand once the
 * animator has passed a tenth of its progress.
 */
#include "play/debug/Character1.h"

#include "platform/input/Input.h"

namespace dusk {
namespace {

// One degree a frame.
void TurnByKeys(Object& object, Vec3 axis, Key back, Key forth) {
    const int degrees = int(Input::KeyHeld(forth)) - int(Input::KeyHeld(back));
    if (degrees != 0) object.SetRotation(AroundAxis(axis, float(degrees)) * object.rotation());
}

}  // namespace

void Character1::Frame() {
    if (Input::KeyPressed(Key::Space)) m_animator->SetTrigger("Fire");
    if (Input::KeyPressed(Key::R)) m_animator->SetTrigger("Reload");
    if (Input::KeyHeld(Key::W)) m_animator->SetEnabled(false);
    TurnByKeys(object(), kUp, Key::A, Key::D);
    // The axis is the character's right, not the chest's own, so the tilt stays forward and back
    // however the chest is posed.
    TurnByKeys(*m_chest, object().right(), Key::W, Key::S);
    if (!weapon_ && m_animator->progress() > 0.1f) AttachWeapon();
}

void Character1::AttachWeapon() {
    m_animator->SetEnabled(false);  // first: that brings the hand to its place
    weapon_ = m_weaponPrefab->Instantiate(m_equipPoint);
    weapon_->SetRotation(object().rotation());
    // Comes after the turn, which moves the grip: the weapon shifts by the gap between its own
    // equipPoint and the hand.
    weapon_->SetPosition(weapon_->position() + m_equipPoint->position() - weapon_->Descendant("equipPoint").position());
}

}  // namespace dusk
