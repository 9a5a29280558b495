#pragma once

#include "platform/particles/Particles.h"
#include "platform/render/Light.h"
#include "platform/render/MeshView.h"
#include "platform/render/gl/Lighting.h"
#include "platform/render/gl/Pictures.h"
#include "platform/render/gl/SpriteBatch.h"

namespace dusk::gl {

// Turns one frame's particles, lines, glows and blob shadows into sprites, with their fog and light.
struct SpriteGatherer {
    // Those of the world, or those of the first-person layer.
    void GatherWorld(const Lens& firstPersonLens);
    void GatherAttached(bool firstPerson);

    SpriteBatch& batch;
    Pictures& pictures;
    const Lens& lens;
    const Lighting& lighting;

private:
    void Add(SpriteBatch::Sprite sprite);
    void AddFacing(SpriteBatch::Sprite sprite, float pull);
    void AddBlob(const BlobShadow& shadow);
    void AddGlows(const Light& light);
    void AddLine(const LineView& line, const Lens& firstPersonLens);
    void AddSprite(const SpriteView& view);
    void AddParticles(const Particles& effect);
    void AddParticle(const ParticleLayer& layer, const ParticleState& state, SpriteBatch::Sprite sprite);
    Vec3 Across(Vec3 point, Vec3 along) const;
};

}  // namespace dusk::gl
