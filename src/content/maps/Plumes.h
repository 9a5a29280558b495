#pragma once

namespace dusk {

class Object;

// Both burn for good. Size 1 is a camp fire, and the smoke of a burning car.
void AddFlames(Object& object, float size);
void AddSmokeColumn(Object& object, float size);

}  // namespace dusk
