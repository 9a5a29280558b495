/*
 * Sorts the gathered sprites, turns each into four corners and draws each run that shares a
 * picture with one indexed call. Draw sorts before it calls Upload, so a sprite's place in the
 * list is also its place in the buffers, and the runs can be drawn as plain ranges.
 */
#include "platform/render/gl/SpriteBatch.h"

#include <algorithm>
#include <tuple>

#include "platform/render/gl/ShaderSources.h"

namespace dusk::gl {

SpriteBatch::SpriteBatch() : program_("", shaders::kSpriteVertex, shaders::kSpriteFragment) {}

void SpriteBatch::Draw(const Lens& lens) {
    if (sprites_.empty()) return;
    // The facing distance is negated, so within one order and picture the farthest sprite comes
    // first and nearer ones blend over it.
    std::ranges::sort(sprites_, {}, [&](const Sprite& sprite) {
        return std::tuple{sprite.order, sprite.picture->id(), -glm::dot(sprite.center, lens.forward)};
    });
    Upload();

    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so one blend serves all orders: Light has alpha 0, which keeps
    // what is behind it whole and merely adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    OffsetDepth(0);
    program_.Use();
    program_.Set(Uniform::ToClip, lens.toClip);
    // Six indices a sprite: a run of sprites 3 and 4 draws 12 indices from index 18.
    for (size_t first = 0, end = 0; first < sprites_.size(); first = end) {
        while (end < sprites_.size() && sprites_[end].picture == sprites_[first].picture) ++end;
        sprites_[first].picture->Bind(Unit::ColorMap);
        geometry_.Draw(first * 6, (end - first) * 6);
    }
    sprites_.clear();
}

void SpriteBatch::Upload() {
    vertices_.clear();
    for (const Sprite& sprite : sprites_) {
        const Vec4 color{Vec3{sprite.color} * sprite.color.a, sprite.order == Order::Light ? 0 : sprite.color.a};
        const Vec3 left = sprite.center - sprite.halfRight;
        const Vec3 right = sprite.center + sprite.halfRight;
        vertices_.push_back({.position = left - sprite.halfUp, .uv = {0, 1}, .color = color});
        vertices_.push_back({.position = right - sprite.halfUp * sprite.taper, .uv = {1, 1}, .color = color});
        vertices_.push_back({.position = right + sprite.halfUp * sprite.taper, .uv = {1, 0}, .color = color});
        vertices_.push_back({.position = left + sprite.halfUp, .uv = {0, 0}, .color = color});
    }
    geometry_.SetVertices(vertices_, GL_STREAM_DRAW);

    // The index pattern is the same for any sprites, so it is rebuilt only on growth: 5 sprites
    // make room for 10, with 60 indices.
    if (sprites_.size() <= capacity_) return;
    capacity_ = sprites_.size() * 2;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < capacity_ * 4; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    geometry_.SetIndices(indices);
}

}  // namespace dusk::gl
