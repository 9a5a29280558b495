/*
 * Shows one crosshair at a time and spreads the four arms of the first. Wake has to run before the
 * static calls, which go through instance and the arms it finds.
 */
#include "play/aiming/AimPointer.h"

#include "platform/core/Device.h"
#include "platform/ui/Ui.h"

namespace dusk {

void AimPointer::Wake() {
    instance = this;
    const Object& cross = aimPointers.at(0)->object();
    m_pointUp = cross.Child("PointUp").Get<Widget>();
    m_pointDown = cross.Child("PointDown").Get<Widget>();
    m_pointRight = cross.Child("PointRight").Get<Widget>();
    m_pointLeft = cross.Child("PointLeft").Get<Widget>();
}

void AimPointer::SetAimPointer(int type) {
    selecedAimPointer = instance->aimPointers.at(type);
    for (const Ref<Widget>& crosshair : instance->aimPointers)
        crosshair->object().SetActive(crosshair == selecedAimPointer);
}

void AimPointer::ExpendAim(float range) {
    // At 1080 pixels high, 2 pixels a unit and a range of 0.05, the arms sit 48.6 + 25 = 73.6
    // units out.
    const float offset = float(Screen::height) * range * 1.8f / Ui::Scale() + 25;
    instance->m_pointUp->position = {0, offset};
    instance->m_pointDown->position = {0, -offset};
    instance->m_pointRight->position = {offset, 0};
    instance->m_pointLeft->position = {-offset, 0};
}

}  // namespace dusk
