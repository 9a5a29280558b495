/*
 * Draws the casters' depth along the sun's rays into a square depth texture, which surfaces later
 * sample with a comparison. Update redraws only when the casters, sun or radius differ from the
 * last drawing, and derives the lookup matrix from the same clip matrix it draws with, so the two
 * agree. It leaves its own viewport, depth mask and culling state behind, which the next pass has
 * to set for itself.
 */
#include "platform/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/gl/ShaderSources.h"

namespace dusk::gl {
namespace {

constexpr int kSize = 2048;
constexpr float kTallest = 30;  // metres of wall that take shadows
constexpr float kDepth = 300;   // metres each way along the sun's rays

Mat4 SunClipMatrix(Vec3 center, Vec3 toSun, float radius) {
    // With the sun almost overhead the usual up vector would run parallel to the view, and lookAt
    // would have no sideways axis.
    const Vec3 up = toSun.y > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    // A low sun sees the ground foreshortened, and so needs less of the picture for it.
    const float ground = radius * std::abs(toSun.y) + 3;
    // The top gets extra room for walls: with radius 50 and toSun.y 0.6 the picture reaches from
    // -33 to 33 + 30 * 0.8 = 57. This relies on toSun having length 1.
    return glm::orthoLH_NO(-radius, radius, -ground, ground + kTallest * std::sqrt(1 - toSun.y * toSun.y), -kDepth,
                           kDepth) *
           glm::lookAtLH(center, center - toSun, up);
}

}  // namespace

ShadowMap::ShadowMap()
    : depth_(kSize, kSize, GL_DEPTH_COMPONENT16),
      solid_("", shaders::kDepthVertex, shaders::kDepthFragment),
      cutOut_("#define CUT_OUT\n", shaders::kDepthVertex, shaders::kDepthFragment) {
    Bind();
    // Makes sampler2DShadow return the result of a depth test. The call acts on the bound texture,
    // hence the Bind before it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &target_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
}

void ShadowMap::Update(const std::vector<const SceneryCopy*>& casters, Vec3 toSun, float radius, Pictures& pictures) {
    Subject subject{{}, toSun, radius};
    for (const SceneryCopy* scenery : casters) subject.serials.push_back(scenery->serial);
    if (drawn_ == subject) return;
    drawn_ = subject;

    const Mat4 toClip = SunClipMatrix(casters.empty() ? Vec3{0} : casters[0]->viewpoint, toSun, radius);
    // Moves clip space from -1..1 to 0..1. The projection is orthographic, so no division by w is
    // needed.
    mapping_ = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * toClip;

    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the depth mask, which the sky leaves off. The clear also has to precede the
    // scissor, or the border would keep old depths.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear, so all that lies beyond the picture is in sunlight.
    glScissor(1, 1, kSize - 2, kSize - 2);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    OffsetDepth(1);
    for (const SceneryCopy* scenery : casters) DrawCasters(*scenery, toClip, pictures);
    OffsetDepth(0);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::DrawCasters(const SceneryCopy& scenery, const Mat4& toClip, Pictures& pictures) const {
    for (const SceneryCopy::Batch& batch : scenery.batches) {
        const Material& material = batch.layout.part.material;
        if (!batch.layout.castsShadow || material.coverage == Coverage::Blended) continue;
        const bool hasHoles = material.coverage == Coverage::CutOut;
        // Only cut-outs need their picture, for the hole test.
        if (hasHoles) pictures.Repeating(material.colorMap).Bind(Unit::ColorMap);
        const Program& program = hasHoles ? cutOut_ : solid_;
        program.Use();
        program.Set(Uniform::ToClip, toClip);
        batch.geometry.Draw(0, batch.indexCount);
    }
}

}  // namespace dusk::gl
