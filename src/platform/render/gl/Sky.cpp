/*
 * Paints the sky above the horizon into a picture on the CPU, then draws it on a dome around the
 * eye. Paint turns each pixel into a direction and SkyColor mixes haze, clear sky and clouds for
 * it; alpha tells the shader how much of the stars and disc to let through. Draw repaints only
 * when the atmosphere changes. The shader takes the sun's direction from the shared frame
 * constants, so those must be bound before Draw.
 */
#include "platform/render/gl/Sky.h"

#include "platform/core/Parallel.h"
#include "platform/core/Random.h"
#include "platform/render/gl/ShaderSources.h"

namespace dusk::gl {
namespace {

constexpr int kWidth = 1536;
constexpr int kHeight = 224;
constexpr float kTurn = 2 * kPi;

// u runs round the horizon; v runs up, slowly at first, because the low sky is what a player sees.
Vec3 Direction(Vec2 uv) {
    // Squaring while keeping the sign gives the low sky more rows: v = 0.5 lies at a height of
    // only 0.25, and v = -1 is straight down.
    const float y = uv.y * std::abs(uv.y);
    const float level = std::sqrt(std::max(1 - y * y, 0.f));
    return {std::sin(uv.x * kTurn) * level, y, std::cos(uv.x * kTurn) * level};
}

class CloudNoise {
public:
    CloudNoise() {
        // The seed is fixed, so the same atmosphere gives the same clouds again.
        RandomStream chance(7);
        for (float& value : values_) value = chance.Float(0, 1);
    }

    // About 0.5, give or take 0.25.
    float Layered(Vec2 place, int octaves) const {
        float sum = 0.5f;
        float weight = 0.52f;
        for (int i = 0; i < octaves; ++i) {
            // int() rounds towards zero, so the offset keeps coordinates positive, where that
            // equals floor. As 4096 is a multiple of 64, it does not shift the pattern.
            sum += (Smooth(place.x + 4096, place.y + 4096) - 0.5f) * weight;
            // Each octave is about 2.11 times finer and turned by some 36 degrees, which keeps the
            // grids of the layers from lining up.
            place = {1.7f * place.x + 1.25f * place.y, 1.7f * place.y - 1.25f * place.x};
            weight *= 0.53f;
        }
        return sum;
    }

private:
    static constexpr int kSize = 64;

    // The mask wraps the table, 64 becoming 0, and works only while kSize is a power of two.
    float At(int x, int y) const { return values_[(y & (kSize - 1)) * kSize + (x & (kSize - 1))]; }
    static float Ease(float t) { return t * t * (3 - 2 * t); }

    float Smooth(float x, float y) const {
        const int column = int(x);
        const int row = int(y);
        const float across = Ease(x - float(column));
        return glm::mix(glm::mix(At(column, row), At(column + 1, row), across),
                        glm::mix(At(column, row + 1), At(column + 1, row + 1), across), Ease(y - float(row)));
    }

    std::array<float, kSize * kSize> values_{};
};

// Alpha is how much of the stars and the disc shows through.
Vec4 SkyColor(const Atmosphere& air, const CloudNoise& noise, Vec3 toSun, Vec3 sight) {
    const float sunward = std::max(glm::dot(sight, toSun), 0.f);
    const float wideGlow = sunward * sunward * sunward * sunward;
    const float tightGlow = 1 / (1 + (1 - sunward) * 260);
    const Vec3 haze = glm::mix(air.fogColor, air.fogSunColor, wideGlow);  // as the shaders' fog
    // Rises from 0 at the horizon to 1 overhead, and more slowly towards the sun, where the haze
    // reaches higher.
    const float climb = sight.y / (sight.y + 0.16f + 0.3f * wideGlow) * 1.16f;
    const Vec3 clear = glm::mix(haze, air.zenithColor, climb) + air.discColor * (tightGlow * 0.45f);

    // Projects the sight onto a flat layer, so clouds crowd together towards the horizon; the 0.2
    // keeps the division finite there.
    const Vec2 overhead = Vec2{sight.x, sight.z} * (2.1f / (sight.y + 0.2f));
    const float density = noise.Layered(overhead, 5);
    // More cover lowers the density at which cloud begins, from 0.7 at none to 0.28 at full.
    const float edge = 0.7f - 0.42f * air.cloudCover;
    const float cloud = glm::smoothstep(edge - 0.04f, edge + 0.16f, density) * (1 - 0.75f * tightGlow);
    // A cloud is bright where it thins towards the sun, and at its edges.
    const float thinning = density - noise.Layered(overhead + Vec2{toSun.x, toSun.z} * 0.3f, 3);
    const float lit = glm::clamp(0.42f + thinning * 2.6f - (density - edge) * 1.5f + wideGlow * 0.3f, 0.f, 1.f);
    const Vec3 cloudColor = glm::mix(air.cloudShadeColor, air.cloudLitColor, lit * (0.6f + 0.4f * wideGlow)) +
                            air.discColor * (tightGlow * 0.5f);

    const float aboveHaze = glm::smoothstep(0.f, 0.15f, sight.y);
    const Vec3 color = glm::mix(clear, cloudColor, cloud * aboveHaze * 0.92f);
    // At the horizon the colour is pure haze, to meet the fogged ground without a line, and the
    // alpha is 0, so no star shows there.
    return {glm::mix(haze, color, glm::smoothstep(0.f, 0.03f, sight.y)), (1 - cloud) * aboveHaze};
}

// Every load of a place paints its sky anew, which on one thread alone is long enough to be felt.
Pixels Paint(const Atmosphere& air) {
    constexpr int kBand = 64;  // columns
    static_assert(kWidth % kBand == 0, "the bands must cover the whole sky");
    const CloudNoise noise;
    const Vec3 toSun = air.ToSun();
    Pixels pixels(kWidth, kHeight);
    // Bands share no column, so the threads never write the same pixel.
    ForEachAtOnce(kWidth / kBand, [&](size_t band) {
        for (int x = int(band) * kBand; x < int(band + 1) * kBand; ++x) {
            const Vec3 heading = Direction({(float(x) + 0.5f) / kWidth, 0});
            for (int y = 0; y < kHeight; ++y) {
                const float v = float(y) / (kHeight - 1);
                // The same curve as Direction, with the column's heading worked out only once.
                const Vec3 sight = heading * std::sqrt(1 - v * v * v * v) + Vec3{0, v * v, 0};
                pixels.Set(x, y, SkyColor(air, noise, toSun, sight));
            }
        }
    });
    return pixels;
}

}  // namespace

Sky::Sky() : program_(shaders::kFrame, shaders::kSkyVertex, shaders::kSkyFragment) {
    constexpr uint32_t kColumns = 48;
    constexpr std::array kRows{-1.f, 0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.96f, 1.f};
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (float v : kRows) {
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const auto here = uint32_t(vertices.size());
            const Vec2 uv{float(column) / kColumns, v};
            vertices.push_back({.position = Direction(uv), .uv = uv});
            // The last column repeats the first one's place but with u = 1, so the texture does
            // not run backwards across the seam. It starts no quad, and neither does the top row.
            if (v == kRows.back() || column == kColumns) continue;
            const uint32_t above = here + kColumns + 1;
            indices.insert(indices.end(), {here, here + 1, above, above, here + 1, above + 1});
        }
    }
    dome_.SetVertices(vertices, GL_STATIC_DRAW);
    dome_.SetIndices(indices);
    indexCount_ = indices.size();
}

void Sky::Draw(const Atmosphere& atmosphere, const Lens& lens) {
    if (painted_ != atmosphere) {
        picture_.emplace(Paint(atmosphere), Sampling{.wrapU = GL_REPEAT});
        // Recorded only after the painting has succeeded, so a throw leads to another try.
        painted_ = atmosphere;
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky leaves no depth behind; whatever draws depth next must turn the mask on again.
    glDepthMask(false);
    picture_->Bind(Unit::ColorMap);
    program_.Use();
    program_.Set(Uniform::ToClip, lens.toClip);
    // The shader scales offsets by this inverse, so the disc's edge falls at length 1. The radius
    // is in degrees and must not be 0.
    program_.Set(Uniform::Disc, Vec4{atmosphere.discColor, 1 / glm::radians(atmosphere.discRadius)});
    // The disc gets its dark blotches only when there are stars.
    program_.Set(Uniform::Night, Vec3{atmosphere.stars, atmosphere.stars > 0 ? 0.22f : 0.f, 0});
    dome_.Draw(0, indexCount_);
}

}  // namespace dusk::gl
