#pragma once

#include <array>

#include "platform/render/Environment.h"
#include "platform/render/Lens.h"
#include "platform/render/gl/LampMap.h"

namespace dusk::gl {

// The shaders' Frame block, member for member.
struct FrameConstants {
    static constexpr size_t kFlashCount = 2;

    // Everything but the two mappings.
    FrameConstants(const Atmosphere& air, const Lens& lens, float flicker);

    Mat4 toShadowMap;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 rimLight;
    Vec4 fogColor;
    Vec4 fogSunColor;
    Vec4 toLampMap;
    std::array<Vec4, kFlashCount> flashPlace{};
    std::array<Vec4, kFlashCount> flashLight{};
};

std::vector<Lamp> ShownLamps();
// How bright fires are just now; about 1.
float Flicker();

}  // namespace dusk::gl
