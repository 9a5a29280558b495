/*
 * Runs full-screen passes from one picture to the next. Begin must come first in a frame: it sets
 * the size and makes the scene picture 0. A pass then binds a fresh target, draws one triangle
 * over it and returns its index for later passes to read, until Present draws a picture into the
 * framebuffer it is given.
 */
#include "platform/render/gl/Finisher.h"

#include "platform/render/Graphics.h"
#include "platform/render/gl/ShaderSources.h"

namespace dusk::gl {
namespace {

void SetFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Finisher::Finisher()
    : copy_("", shaders::kScreenVertex, shaders::kCopyFragment),
      smoothEdges_("", shaders::kScreenVertex, shaders::kSmoothEdgesFragment),
      bright_("", shaders::kScreenVertex, shaders::kBrightFragment),
      blur_("", shaders::kScreenVertex, shaders::kBlurFragment),
      add_("", shaders::kScreenVertex, shaders::kAddFragment) {}

Finisher::Picture Finisher::Begin(const Target& scene) {
    glBindVertexArray(0);
    size_ = scene.shape().size;
    pictures_.clear();
    if (scene.shape().samples > 0) {
        scene.ResolveInto(TargetOf(BindNewPicture(1)));
    } else {
        // The scene itself serves as picture 0 here, so it must live until Present is done.
        pictures_.push_back(&scene);
    }
    return Picture{0};
}

Finisher::Picture Finisher::BrightParts(Picture source, float threshold, int divisor) {
    const Picture result = BindNewPicture(divisor);
    Cover(bright_, source, Vec4{threshold});
    return result;
}

Finisher::Picture Finisher::Blurred(Picture source, float radiusInPixels, int divisor) {
    const Picture result = BindNewPicture(divisor);
    // The radius becomes a share of the full-size picture, so it spans the same part of the view
    // whatever the divisor.
    Cover(blur_, source, {radiusInPixels / Vec2{size_}, 0, 0});
    return result;
}

Finisher::Picture Finisher::Sum(Picture base, Picture added, float amount) {
    const Picture result = BindNewPicture(1);
    TargetOf(added).picture().Bind(Unit::EmissionMap);
    Cover(add_, base, Vec4{amount});
    return result;
}

void Finisher::Present(Picture picture, GLuint framebuffer, glm::ivec2 size, bool smoothEdges) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    TargetOf(picture).picture().Bind(Unit::ColorMap);
    // At equal sizes each pixel is copied as it is; otherwise it is blended. The filter belongs to
    // the texture, which later frames use again, so it goes back to linear below.
    const GLint filter = TargetOf(picture).shape().size == size ? GL_NEAREST : GL_LINEAR;
    SetFilter(filter);
    Cover(smoothEdges ? smoothEdges_ : copy_, picture, {1.f / Vec2{size_}, 0, 0});
    SetFilter(GL_LINEAR);
}

Finisher::Picture Finisher::BindNewPicture(int divisor) {
    const size_t index = pictures_.size();
    // A divisor below 1 counts as 1, and no side falls below one pixel: 1920 by 1080 with divisor
    // 4 gives 480 by 270.
    const Target::Shape shape{.size = glm::max(size_ / std::max(divisor, 1), 1)};
    if (spares_.size() <= index) spares_.resize(index + 1);
    if (!spares_[index] || spares_[index]->shape() != shape) spares_[index] = std::make_unique<Target>(shape);
    pictures_.push_back(spares_[index].get());
    spares_[index]->Bind();
    return Picture(index);
}

void Finisher::Cover(const Program& program, Picture source, Vec4 amounts) const {
    // Bound here, after the new target is made, because making a target's texture takes over this
    // same unit.
    TargetOf(source).picture().Bind(Unit::ColorMap);
    program.Use();
    program.Set(Uniform::Amounts, amounts);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Graphics::statistics.Count(1);
}

}  // namespace dusk::gl
