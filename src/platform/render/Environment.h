#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Listed.h"

namespace dusk {

// Sun, ambient light, fog and sky. Start from a preset and change what the map needs.
struct Atmosphere {
    static Atmosphere Day();
    static Atmosphere Sunset();
    static Atmosphere Night();
    static Atmosphere Indoors();  // no sun and no sky

    Vec3 ToSun() const;

    // Light is linear; 1 shows a surface in about its own colour.
    float sunYaw = 0;         // degrees from +z towards +x, of where the sun or moon stands
    float sunElevation = 45;  // degrees above the horizon
    Vec3 sunLight{0};
    Vec3 skyLight{1};     // ambient, on what faces up
    Vec3 groundLight{1};  // ambient, on what faces down
    Vec3 rimLight{0};     // on characters' edges
    float fillLight = 0;  // on characters and the player's gun, from the camera

    // These colours are as they show on the screen.
    Vec3 fogColor{0};        // also the sky at the horizon
    Vec3 fogSunColor{0};     // the same, towards the sun
    float fogDistance = 80;  // metres at which fog hides half, at ground level
    float fogHeight = 25;    // metres at which it is half as dense

    bool hasSky = false;  // without one, the background is the fog's colour
    Vec3 zenithColor{0};
    Vec3 cloudLitColor{1};
    Vec3 cloudShadeColor{0};
    float cloudCover = 0.5f;  // 0 to 1
    Vec3 discColor{1};
    float discRadius = 1.2f;  // degrees
    float stars = 0;          // 0 to 1; with stars, the disc is the moon

    bool operator==(const Atmosphere&) const = default;
};

// One to a scene. Changing the atmosphere repaints the sky and the shadow map, which takes some tens of milliseconds.
class Environment : public Listed<Environment> {
public:
    Atmosphere atmosphere = Atmosphere::Day();
    float shadowRadius = 70;  // metres round the scenery's viewpoint that have sun shadows
};

}  // namespace dusk
