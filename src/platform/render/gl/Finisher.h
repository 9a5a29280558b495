#pragma once

#include <memory>
#include <vector>

#include "platform/render/ImageEffect.h"
#include "platform/render/gl/Gl.h"

namespace dusk::gl {

// Takes the drawn scene through its image effects to the screen.
class Finisher final : public ImagePasses {
public:
    Finisher();

    // Gives the scene as the first picture of this frame.
    Picture Begin(const Target& scene);
    Picture BrightParts(Picture source, float threshold, int divisor) override;
    Picture Blurred(Picture source, float radiusInPixels, int divisor) override;
    Picture Sum(Picture base, Picture added, float amount) override;
    void Present(Picture picture, GLuint framebuffer, glm::ivec2 size, bool smoothEdges);

private:
    const Target& TargetOf(Picture picture) const { return *pictures_.at(size_t(picture)); }
    Picture BindNewPicture(int divisor);
    void Cover(const Program& program, Picture source, Vec4 amounts) const;

    Program copy_;
    Program smoothEdges_;
    Program bright_;
    Program blur_;
    Program add_;
    glm::ivec2 size_{0};
    std::vector<const Target*> pictures_;
    std::vector<std::unique_ptr<Target>> spares_;  // by picture; frames ask for the same ones in the same order
};

}  // namespace dusk::gl
