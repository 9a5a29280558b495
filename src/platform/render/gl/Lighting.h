#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Lens.h"
#include "platform/render/gl/LampMap.h"
#include "platform/render/gl/ShadowMap.h"

namespace dusk::gl {

// All that the shaders need to know of a frame's light and air.
class Lighting : Pinned {
public:
    Lighting() { glGenBuffers(1, &constants_); }
    ~Lighting() { glDeleteBuffers(1, &constants_); }

    // Brings the maps and constants up to date and binds them. It may change the bound target.
    void Prepare(const Environment& environment, const Lens& lens, const std::vector<const SceneryCopy*>& sceneries,
                 Pictures& pictures);

    const Atmosphere& air() const { return air_; }
    // How bright fires are just now; about 1.
    float flicker() const { return flicker_; }
    // What a lit sprite's colour is multiplied by.
    Vec3 BrightnessAt(Vec3 point) const;
    // How much of a point the fog hides, from 0 to 1.
    float FogAt(Vec3 point) const;

private:
    void UploadConstants() const;

    Atmosphere air_;
    Vec3 eye_{0};
    float flicker_ = 1;
    GLuint constants_ = 0;
    ShadowMap shadows_;
    LampMap lamps_;
};

}  // namespace dusk::gl
