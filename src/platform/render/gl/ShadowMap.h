#pragma once

#include <optional>
#include <vector>

#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Pictures.h"
#include "platform/render/gl/SceneryCopy.h"

namespace dusk::gl {

// The scenery's depth as the sun sees it. Neither moves, so it is drawn once for a scene.
class ShadowMap : Pinned {
public:
    ShadowMap();
    ~ShadowMap() { glDeleteFramebuffers(1, &target_); }

    // Draws again if anything has changed, and then leaves its own target bound.
    void Update(const std::vector<const SceneryCopy*>& casters, Vec3 toSun, float radius, Pictures& pictures);
    void Bind() const { depth_.Bind(Unit::ShadowMap); }

    // From the world to the picture's u, v and depth.
    const Mat4& mapping() const { return mapping_; }

private:
    struct Subject {
        std::vector<int> serials;
        Vec3 toSun;
        float radius;
        bool operator==(const Subject&) const = default;
    };

    void DrawCasters(const SceneryCopy& scenery, const Mat4& toClip, Pictures& pictures) const;

    Picture depth_;
    GLuint target_ = 0;
    Program solid_;
    Program cutOut_;
    std::optional<Subject> drawn_;
    Mat4 mapping_{1};
};

}  // namespace dusk::gl
