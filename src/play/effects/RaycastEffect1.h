#pragma once

#include <string_view>

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace dusk {

class HitEffect;
class LineView;

// Shows where each ray of a shot went: its line, and the particles of what it hit.
class RaycastEffect1 : public Component {
public:
    static inline Ref<RaycastEffect1> instance;

    Ref<HitEffect> m_hitEffectStructure, m_hitEffectBody, m_hitEffectHead;

    void Start() override;

    // The hit counts only when the tag (a HitTag) is not empty.
    static void Shoot(LineView& gunLine, const Object& gunEnd, const Ray& shootRay, const RayHit& shootHit,
                      std::string_view hitTag, float particleBaseSize);

private:
    static Routine ProcLine(Ref<LineView> gunLine);
};

}  // namespace dusk
