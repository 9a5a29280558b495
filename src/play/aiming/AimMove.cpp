/*
 * Steers the player's view by touch or by preset yaws. Start notes the yaw he begins with, from
 * which later yaws are measured, and filters the presets for this play. Frame then either swings
 * to another preset or gives the movement of one chosen finger to MoveAim or MovePointer, as
 * m_aimWay says. MoveAim and ProcSwing ease towards the same two target rotations, so a drag begun
 * during a swing changes where the swing goes.
 */
#include "play/aiming/AimMove.h"

#include "data/player/PersistentData.h"
#include "platform/core/Device.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Widget.h"
#include "play/aiming/AimPointer.h"
#include "play/aiming/DetectEnemy.h"
#include "play/hud/MobileInputUI.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerManager.h"
#include "shell/MainManager1.h"

namespace dusk {

Vec2 AimMove::position() {
    return AimPointer::selecedAimPointer ? AimPointer::selecedAimPointer->ScreenPosition() : Vec2(0);
}

// Not on waking: the player has not been placed by then.
void AimMove::Start() {
    m_CharacterTargetRot = object().localRotation();
    m_CameraTargetRot = m_playerSub->localRotation();
    m_baseAngle = object().localEuler().y;
    SetSensitivity();
    KeepUsefulPresets();
    if (m_aimAngleList.size() <= 1) ShowMobileUI::SetShowSwitchAimPoint(false);
}

// A setting of 50 gives 0.1 degrees a pixel on a screen 1920 wide; 51 is raised to 71 and gives
// 0.142. On a screen half as wide a pixel counts double.
void AimMove::SetSensitivity() {
    int sensitivity = std::max(PersistentData::sensitivity1, 30);
    if (sensitivity >= 51) sensitivity = Truncate(float(sensitivity) * 1.4f);
    m_deltaMultiply = 1920 / float(Screen::width) * float(sensitivity) * 0.002f;
    m_deltaMultiplyY = m_deltaMultiply * 0.8f;
}

// A preset stays if some path's first point lies within 20 degrees of it; endless play asks only
// that there is a path. With no path the list gains nothing, and SwitchAimPoint returns at once on
// an empty one.
void AimMove::KeepUsefulPresets() {
    m_aimAngles.resize(std::max<size_t>(m_aimAngles.size(), 1));
    m_aimAngles[0] = 0;
    for (const float preset : m_aimAngles) {
        const auto isFaced = [&](const auto& entry) {
            const float angle = entry.second->m_firstPoint.angleFromPlayer(object().position(), object().forward());
            return GamePlayManager::m_isEndless || std::abs(preset - angle) < 20;
        };
        const bool isKept = std::ranges::find(m_aimAngleList, preset) != m_aimAngleList.end();
        if (!isKept && std::ranges::any_of(GamePlayManager::m_wayPointsList, isFaced)) m_aimAngleList.push_back(preset);
    }
    std::ranges::sort(m_aimAngleList);
}

// On a desktop outside the test mode the list is empty, so dragging does nothing here.
std::vector<Touch> AimMove::ReadTouches() {
    if (MainManager1::isMobile) return Input::Touches();
    return MainManager1::isMobileTestPC ? Input::Pointers() : std::vector<Touch>();
}

void AimMove::Frame() {
    if (MobileInputUI::isSwitchAimPoint()) return SwitchAimPoint();

    m_isAimMoving = false;
    for (const Touch& touch : ReadTouches()) {
        const bool isHeld = touch.phase == TouchPhase::moved || touch.phase == TouchPhase::stationary;
        if (!isHeld || touch.position.x > kAimAreaWidth * float(Screen::width)) continue;
        // Once a finger aims, others are ignored until it lifts or leaves the area, which brings
        // Frame to its last line.
        if (m_isPreTouch && touch.fingerId != m_AimfingerId) continue;

        m_isAimMoving = m_isPreTouch && touch.delta != Vec2(0);
        if (!m_isPreTouch) {
            m_isPreTouch = true;
            m_AimfingerId = touch.fingerId;
            // Starts from where the view stands, so that a target left from an earlier drag or
            // swing does not pull it.
            m_CharacterTargetRot = object().localRotation();
            m_CameraTargetRot = m_playerSub->localRotation();
            SetSensitivity();  // the window may have been resized
        }
        return PlayerManager::m_aimWay != 0 ? MoveAim(touch.delta) : MovePointer(touch.delta);
    }
    m_isPreTouch = false;
}

// The difference is wrapped: a base of 350 and a yaw of 10 are 20 apart, not -340.
float AimMove::RelativeYaw(Quat rotation) const { return WrapSigned(YawOf(rotation * kForward) - m_baseAngle); }

void AimMove::MoveAim(Vec2 delta) {
    const float yaw = std::clamp(RelativeYaw(m_CharacterTargetRot) + delta.x * m_deltaMultiply, MinimumY, MaximumY);
    float pitch = WrapSigned(ToEuler(m_CameraTargetRot).x) - delta.y * m_deltaMultiplyY;
    if (clampVerticalRotation) pitch = std::clamp(pitch, MinimumX, MaximumX);
    m_CharacterTargetRot = AroundAxis(kUp, m_baseAngle + yaw);
    m_CameraTargetRot = AroundAxis(kRight, pitch);

    // At 60 frames a second each frame covers a third of the way left. A resting finger still
    // comes here with no delta, which lets the view go on easing to its target.
    const float share = smooth ? Time::Delta() * smoothTime : 1;
    object().SetLocalRotation(Slerp(object().localRotation(), m_CharacterTargetRot, share));
    m_playerSub->SetLocalRotation(Slerp(m_playerSub->localRotation(), m_CameraTargetRot, share));
}

// The other way of aiming: the crosshair moves, and the view pans while it is at the side of the screen.
void AimMove::MovePointer(Vec2 delta) {
    if (!AimPointer::selecedAimPointer) return;
    const Vec2 screen(Screen::width, Screen::height);
    const Vec2 crosshair = glm::clamp(position() + delta * 1.8f, Vec2(0), screen);
    AimPointer::selecedAimPointer->SetScreenPosition(crosshair);

    const float yaw = RelativeYaw(object().localRotation());
    const bool pansLeft = crosshair.x < screen.x * 0.1f && yaw >= MinimumX;
    const bool pansRight = crosshair.x > screen.x * 0.9f && yaw <= MaximumX;
    const float turn = float(pansRight - pansLeft) * 40 * Time::Delta();
    object().SetLocalRotation(AroundAxis(kUp, m_baseAngle + yaw + turn));
}

// To the next preset on the side of the nearest enemy off the screen, or inward from the outermost.
void AimMove::SwitchAimPoint() {
    if (m_aimAngleList.empty()) return;
    const int last = int(m_aimAngleList.size()) - 1;
    const float yaw = RelativeYaw(object().localRotation());
    // Neighbouring presets meet at their midpoint: with -40, 0 and 40, a yaw of 25 is past 20 and
    // counts as the third.
    int current = 0;
    while (current < last && yaw >= (m_aimAngleList[current] + m_aimAngleList[current + 1]) / 2) ++current;

    const int step = current == 0 ? 1 : current == last ? -1 : DetectEnemy::closestEnemySide;
    m_currAimAngleIdx = std::min(current + step, last);
    m_CharacterTargetRot = AroundAxis(kUp, m_baseAngle + m_aimAngleList[m_currAimAngleIdx]);
    m_CameraTargetRot = {};
    StartRoutine(ProcSwing());
}

// Ends within about 0.16 degrees of the target yaw, and the pitch stops with it. The dot product
// is taken without its sign because a quaternion and its negative are the same rotation. The first
// step blends by 0.3, later ones by the time that really passed.
Routine AimMove::ProcSwing() {
    for (float elapsed = 0.02f; std::abs(glm::dot(object().localRotation(), m_CharacterTargetRot)) <= 0.999999f;) {
        object().SetLocalRotation(Blend(object().localRotation(), m_CharacterTargetRot, 15 * elapsed));
        m_playerSub->SetLocalRotation(Blend(m_playerSub->localRotation(), m_CameraTargetRot, 15 * elapsed));
        const float previousStep = Time::Now();
        co_await Seconds(0.02f);
        elapsed = Time::Now() - previousStep;
    }
}

}  // namespace dusk
