#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/render/Lens.h"
#include "platform/render/MeshView.h"
#include "platform/render/gl/Pictures.h"
#include "platform/render/gl/SceneryCopy.h"
#include "platform/render/gl/WeakCache.h"

namespace dusk::gl {

struct VisibleMesh {
    const MeshView* view;
    bool firstPerson = false;
    bool far = false;
    float distance = 0;
};

// Draws lit surfaces, each with the cheapest shader that serves its material.
class SurfacePainter {
public:
    enum class Pass { Solid, Blended };

    explicit SurfacePainter(Pictures& pictures);

    // Lays down the depth of the large faces alone, so that what they hide is never shaded.
    void DrawOccluders(const SceneryCopy& scenery, const Lens& lens) const;
    void Draw(const SceneryCopy& scenery, SceneryBatch::Grade grade, const Lens& lens, Pass pass);
    // A solid character goes to the crowd of its material, which is drawn in one call, without the faces that it turns
    // away from the eye.
    void Draw(const VisibleMesh& visible, const Lens& lens, Pass pass);
    void DrawCrowds(const Lens& lens);
    void Sweep() { meshes_.Sweep(); }
    // At night and under a roof the shaders need not look up the sun's shadows.
    void SetSunlit(bool sunlit) { sunlit_ = sunlit; }

private:
    struct Look {
        unsigned features = 0;  // beyond those that the material asks for
        bool mayShine = true;
        float rim = 0;
        Vec4 tint{1};
        Mat4 toWorld{1};
    };

    // One character's part in a crowd: its joints are in `crowdJoints_` from `firstJoint` on.
    struct Member {
        const MeshPart* part;
        size_t firstJoint;
        Vec3 tint;
    };

    // Characters of one material, posed into the world as the crowd is drawn, with their tints in their colours.
    struct Crowd {
        const Material* material = nullptr;
        std::vector<Member> members;
        Geometry geometry;
    };

    const Program& ProgramWith(unsigned features);
    void JoinCrowd(const MeshPart& part, Vec3 tint, size_t firstJoint);
    // Poses the crowd into its buffers, without the faces turned from the eye, and gives the number of indices.
    size_t PoseCrowd(Crowd& crowd, Vec3 eye);
    void Prepare(const Material& material, const Look& look, const Lens& lens);
    void GatherJoints(const MeshView& view);

    Pictures& pictures_;
    bool sunlit_ = true;
    Program depthOnly_;
    std::map<unsigned, Program> programs_;
    WeakCache<Mesh, std::deque<Geometry>> meshes_;
    std::vector<Mat4> joints_;
    std::vector<Mat4> crowdJoints_;
    std::vector<Vertex> posed_;
    std::vector<uint32_t> facing_;
    std::deque<Crowd> crowds_;  // those of this frame first; the others keep their buffers for the next
};

}  // namespace dusk::gl
