/*
 * Keeps device textures in two caches, one for tiled surfaces and one for sprites, and computes
 * the renderer's own masks from formulas. A lookup decodes and uploads on a miss. Prefetch does
 * the same work ahead for tiled textures and fills the cache that Repeating reads, so the later
 * lookups find them there.
 */
#include "platform/render/gl/Pictures.h"

#include <optional>

#include "platform/core/Parallel.h"

namespace dusk::gl {
namespace {

// A white picture whose alpha is a function of the place, from -1 to 1 each way.
Pixels Mask(int size, float (*alpha)(Vec2)) {
    Pixels pixels(size, size);
    for (int y = 0; y < size; ++y) {
        // Dividing by size - 1 puts the outer pixels exactly at -1 and 1, so size must be at least
        // 2.
        for (int x = 0; x < size; ++x) pixels.Set(x, y, {1, 1, 1, alpha(Vec2(x, y) * 2.f / float(size - 1) - 1.f)});
    }
    return pixels;
}

// Falls from 1 at the centre to 0 at a distance of 1 and stays there, level at both ends, so a
// mask shows no rim.
float Bump(float distance) { return 1 - glm::smoothstep(0.f, 1.f, std::abs(distance)); }

float Glow(Vec2 place) { return Bump(glm::length(place)) / (1 + 22 * glm::dot(place, place)); }

// The half-width grows from 0.06 at the tip to 1 at the base, while the strength falls: halfway
// down they are 0.53 and 0.5^1.4, about 0.38.
float Beam(Vec2 place) {
    const float down = place.y * 0.5f + 0.5f;
    return Bump(place.x / (0.06f + 0.94f * down)) * std::pow(1 - down, 1.4f) * glm::smoothstep(0.f, 0.04f, down);
}

}  // namespace

Pictures::Pictures(const Abilities& abilities)
    : white(Mask(2, [](Vec2) { return 1.f; })),
      glow(Mask(128, Glow)),
      blob(Mask(32, [](Vec2 place) { return Bump(glm::dot(place, place)); })),
      streak(Mask(16, [](Vec2 place) { return Bump(place.y); })),
      beam(Mask(64, Beam)),
      abilities_(abilities) {}

const Picture& Pictures::Repeating(const ImagePtr& texture) {
    if (!texture) return white;
    return repeating_.Get(texture, [&] { return MakeRepeating(Pixels(*texture)); });
}

void Pictures::Prefetch(std::vector<ImagePtr> textures) {
    // Decoded pictures wait for the device together; a few megabytes of them at a time keep the peak low.
    constexpr size_t kGroupBytes = 12 << 20;
    // Empty pointers must go before the sizes are read below.
    std::erase_if(textures, [&](const ImagePtr& texture) { return !texture || repeating_.Has(texture); });
    // Sorting brings duplicates together, since std::unique drops only neighbours.
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());

    std::vector<std::optional<Pixels>> decoded;
    for (size_t first = 0; first < textures.size();) {
        size_t end = first, bytes = 0;
        // The first picture always enters, however large, or the loop would never advance. The
        // limit is tested before adding, so a group may overshoot by one picture.
        while (end < textures.size() && (end == first || bytes < kGroupBytes)) {
            bytes += size_t(textures[end]->width()) * size_t(textures[end]->height()) * 4;
            ++end;
        }
        decoded.assign(end - first, std::nullopt);
        // Each call fills only its own slot. The uploads follow on the calling thread, where the
        // GL context is current.
        ForEachAtOnce(end - first, [&](size_t i) { decoded[i].emplace(*textures[first + i]); });
        for (size_t i = first; i < end; ++i) {
            repeating_.Get(textures[i], [&] { return MakeRepeating(*decoded[i - first]); });
        }
        first = end;
    }
}

std::unique_ptr<Picture> Pictures::MakeRepeating(const Pixels& pixels) const {
    // Blending two mipmaps would double the CPU's dearest fetch.
    const GLenum shrink = abilities_.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    return std::make_unique<Picture>(pixels, Sampling{GL_REPEAT, GL_REPEAT, shrink, abilities_.anisotropy});
}

const Picture& Pictures::Sprite(const ImagePtr& texture) {
    if (!texture) return glow;
    return sprites_.Get(texture, [&] {
        return std::make_unique<Picture>(Pixels(*texture), Sampling{.shrink = GL_LINEAR_MIPMAP_NEAREST});
    });
}

void Pictures::Sweep() {
    repeating_.Sweep();
    sprites_.Sweep();
}

}  // namespace dusk::gl
