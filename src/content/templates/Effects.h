#pragma once

#include "platform/scene/Template.h"

namespace dusk {

class Particles;

// The game's particle effects, glows and tracers.
namespace Effects {

// Particles with an AutoDeactivate. They play when shown, along +z, and scale with their object.
TemplatePtr BodyHit();
TemplatePtr HeadHit();
TemplatePtr StructureHit();
TemplatePtr Explosion();  // at scale 1 it fills a damage radius of about 5 m

// A LineView, switched off.
TemplatePtr Tracer();

// Parts of a gun, each a new child of the muzzle. `size` is the flash's diameter in metres.
Object& AddMuzzleFlame(Object& muzzle, float size);         // hidden; lights its surroundings while shown
Particles& AddMuzzleParticles(Object& muzzle, float size);  // one flash for each Play, or a stream of them with `loop`
Particles& AddLauncherSmoke(Object& muzzle);                // one cloud for each Emit(1)

// Flame and smoke behind a rocket that flies along +z, from Play to Stop.
Particles& AddRocketTrail(Object& rocket);

// These burn for good. `size` is the width of the base in metres. A fire has its own pool of light.
Object& AddFire(Object& parent, Vec3 position, float size);
Object& AddSmokeColumn(Object& parent, Vec3 position, float size);

}  // namespace Effects
}  // namespace dusk
