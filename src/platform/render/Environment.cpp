/*
 * Gives four ready-made atmospheres and works out where the sun stands. Each preset names only
 * some members and leaves the rest at the defaults in Environment.h: fogHeight, for one, is 25 in
 * all four. The initialisers have to keep the order in which the struct declares its members.
 * ToSun reads the angles as they are when it is called, so it also follows a preset that a map has
 * changed.
 */
#include "platform/render/Environment.h"

namespace dusk {

Atmosphere Atmosphere::Day() {
    return {.sunYaw = -115,
            .sunElevation = 38,
            .sunLight = {1.25f, 1.1f, 0.86f},
            .skyLight = {0.33f, 0.4f, 0.5f},
            .groundLight = {0.19f, 0.18f, 0.17f},
            .rimLight = {0.3f, 0.32f, 0.34f},
            .fillLight = 0.16f,
            .fogColor = Rgb(0x9AA7AE),
            .fogSunColor = Rgb(0xD2CDBB),
            .fogDistance = 115,
            .hasSky = true,
            .zenithColor = Rgb(0x4A6B8C),
            .cloudLitColor = Rgb(0xFFFBEE),
            .cloudShadeColor = Rgb(0x66727F),
            .cloudCover = 0.62f,
            .discColor = Rgb(0xFFFAE6)};
}

Atmosphere Atmosphere::Sunset() {
    return {.sunYaw = 32,
            .sunElevation = 11,
            .sunLight = {2.3f, 1.0f, 0.36f},
            .skyLight = {0.24f, 0.25f, 0.37f},
            .groundLight = {0.15f, 0.11f, 0.11f},
            .rimLight = {0.75f, 0.42f, 0.22f},
            .fillLight = 0.3f,
            .fogColor = Rgb(0x6C5966),
            .fogSunColor = Rgb(0xE08A4C),
            .fogDistance = 105,
            .hasSky = true,
            .zenithColor = Rgb(0x28304F),
            .cloudLitColor = Rgb(0xFF9A5A),
            .cloudShadeColor = Rgb(0x35293D),
            .cloudCover = 0.55f,
            .discColor = Rgb(0xFFF0C4),
            .discRadius = 1.6f};
}

Atmosphere Atmosphere::Night() {
    return {.sunYaw = -18,
            .sunElevation = 16,
            .sunLight = {0.2f, 0.29f, 0.46f},
            .skyLight = {0.1f, 0.145f, 0.23f},
            .groundLight = {0.05f, 0.06f, 0.085f},
            .rimLight = {0.34f, 0.48f, 0.66f},
            .fillLight = 0.36f,
            .fogColor = Rgb(0x1B2A39),
            .fogSunColor = Rgb(0x2F465D),
            .fogDistance = 75,
            .hasSky = true,
            .zenithColor = Rgb(0x060B18),
            .cloudLitColor = Rgb(0x4C627D),
            .cloudShadeColor = Rgb(0x0C131E),
            .cloudCover = 0.45f,
            .discColor = Rgb(0xD5E3F0),
            .discRadius = 1.4f,
            .stars = 0.9f};
}

// Nothing here sets sunLight, which stays zero, or hasSky, which stays false. Both fog colours are
// the same, so the fog takes on no tint towards a sun.
Atmosphere Atmosphere::Indoors() {
    return {.skyLight = {0.13f, 0.17f, 0.2f},
            .groundLight = {0.08f, 0.09f, 0.1f},
            .rimLight = {0.3f, 0.42f, 0.48f},
            .fillLight = 0.34f,
            .fogColor = Rgb(0x1A2629),
            .fogSunColor = Rgb(0x1A2629),
            .fogDistance = 60};
}

// The elevation is negated because a positive turn about x tips +z downwards. Day's yaw of -115
// and elevation of 38 give about (-0.71, 0.62, -0.33).
Vec3 Atmosphere::ToSun() const { return FromEuler({-sunElevation, sunYaw, 0}) * kForward; }

}  // namespace dusk
