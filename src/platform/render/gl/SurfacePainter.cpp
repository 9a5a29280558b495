/*
 * Draws scenery and meshes by choosing a shader variant from a set of feature bits, which come
 * from the material, the kind of thing drawn and the quality setting. Prepare sets the state and
 * uniforms before each lit draw. Solid skinned meshes outside the first-person layer are not drawn
 * by Draw: it only notes their parts and joints, and DrawCrowds later poses and draws them, one
 * call for each material. So DrawCrowds must follow the solid Draw calls of a frame, while the
 * meshes they named are still alive.
 */
#include "platform/render/gl/SurfacePainter.h"

#include <glm/matrix.hpp>

#include "platform/render/Graphics.h"
#include "platform/render/Model.h"
#include "platform/render/Skinning.h"
#include "platform/render/Srgb.h"
#include "platform/render/gl/ShaderSources.h"

namespace dusk::gl {
namespace {

// A bit's position is its index in kFeatureNames, so both lists must keep the same order. The
// combined bits are also the key under which a program is kept.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kEmissionMap = 1 << 1,
    kCutOut = 1 << 2,
    kBlended = 1 << 3,
    kShiny = 1 << 4,
    kAccented = 1 << 5,
    kPerVertex = 1 << 6,
    kCoarseLamps = 1 << 7,
    kSunless = 1 << 8,
};
constexpr std::array kFeatureNames{"TEXTURED", "EMISSION_MAP", "CUT_OUT",      "BLENDED", "SHINY",
                                   "ACCENTED", "PER_VERTEX",   "COARSE_LAMPS", "SUNLESS"};

constexpr float kShinyBelow = 0.75f;  // roughness
constexpr float kFirstPersonRim = 0.12f;

unsigned FeaturesOf(const Material& material, bool mayShine) {
    unsigned features = 0;
    if (material.colorMap) features |= kTextured;
    // An emission map brings in the textured variant, so Prepare then binds a colour map as well,
    // even for a material that names none.
    if (material.emissionMap) features |= kTextured | kEmissionMap;
    if (material.coverage == Coverage::CutOut) features |= kCutOut;
    if (material.coverage == Coverage::Blended) features |= kBlended;
    if (mayShine && material.roughness < kShinyBelow) features |= kShiny;
    return features;
}

// Cut-out materials belong to the solid pass, as they write depth and do not blend.
SurfacePainter::Pass PassOf(const Material& material) {
    return material.coverage == Coverage::Blended ? SurfacePainter::Pass::Blended : SurfacePainter::Pass::Solid;
}

// Gives one Geometry for each mesh part, in the same order, so that one index serves both lists.
std::unique_ptr<std::deque<Geometry>> Upload(const Mesh& mesh) {
    auto parts = std::make_unique<std::deque<Geometry>>();
    // A skinned part's vertices are posed anew for each drawing.
    for (const MeshPart& part : mesh.parts) {
        parts->emplace_back(part.influences.empty() ? std::span{part.vertices} : std::span<const Vertex>{},
                            part.indices);
    }
    return parts;
}

}  // namespace

SurfacePainter::SurfacePainter(Pictures& pictures)
    : pictures_(pictures), depthOnly_("", shaders::kDepthVertex, shaders::kDepthFragment) {}

void SurfacePainter::DrawOccluders(const SceneryCopy& scenery, const Lens& lens) const {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(true);
    glColorMask(false, false, false, false);
    OffsetDepth(1);  // or rounding could hide a face behind itself
    depthOnly_.Use();
    depthOnly_.Set(Uniform::ToClip, lens.toClip);
    // Stops short of the grade kTurnedAway, whose faces would not show from this lens.
    for (int grade = 0; grade < SceneryBatch::kTurnedAway; ++grade) {
        for (const auto& run : scenery.occluders->layout.VisibleRuns(SceneryBatch::Grade(grade), lens)) {
            scenery.occluders->geometry.Draw(run.firstIndex, run.indexCount);
        }
    }
    OffsetDepth(0);
    // Prepare does not touch the colour mask, so if it stayed off, later surfaces would leave no
    // colour.
    glColorMask(true, true, true, true);
}

void SurfacePainter::Draw(const SceneryCopy& scenery, SceneryBatch::Grade grade, const Lens& lens, Pass pass) {
    const bool fine = grade == SceneryBatch::kFine;
    // The matrix stays the identity, as scenery vertices are already in world space.
    const Look look{.features = fine ? kPerVertex : 0U, .mayShine = !fine && !Graphics::IsLowQuality()};
    for (const SceneryCopy::Batch& batch : scenery.batches) {
        const Material& material = batch.layout.part.material;
        if (PassOf(material) != pass) continue;
        const auto runs = batch.layout.VisibleRuns(grade, lens);
        // One set-up serves all the runs of a batch, and a batch with none in view costs no change
        // of state.
        if (!runs.empty()) Prepare(material, look, lens);
        for (const auto& run : runs) batch.geometry.Draw(run.firstIndex, run.indexCount);
    }
}

void SurfacePainter::Draw(const VisibleMesh& visible, const Lens& lens, Pass pass) {
    const MeshView& view = *visible.view;
    const MeshPtr& mesh = visible.far ? view.farMesh : view.mesh;
    auto& geometries = meshes_.Get(mesh, [&] { return Upload(*mesh); });

    Look look{.tint = {ToLinear(view.tint), view.tint.a}};
    // Joint matrices already lead into the world, so a skinned mesh keeps the identity here;
    // otherwise its placement would be applied twice.
    if (!view.skin) look.toWorld = view.object().worldMatrix();
    if (visible.firstPerson) {
        look.features = kAccented | (Graphics::IsLowQuality() ? kPerVertex : 0U);
        look.mayShine = !Graphics::IsLowQuality();
        look.rim = kFirstPersonRim;
    } else if (view.skin) {
        // A character's triangles are a few pixels each.
        look.features = kAccented | kPerVertex;
        look.mayShine = false;
        look.rim = 1;
    }

    const bool inCrowd = view.skin && pass == Pass::Solid && !visible.firstPerson;
    // Taken before this character's joints are appended, once for all its parts: after a first
    // character with 30 joints, the second starts at 30.
    const size_t firstJoint = crowdJoints_.size();
    if (view.skin) GatherJoints(view);
    if (inCrowd) crowdJoints_.insert(crowdJoints_.end(), joints_.begin(), joints_.end());
    for (size_t i = 0; i < mesh->parts.size(); ++i) {
        const MeshPart& part = mesh->parts[i];
        if (PassOf(part.material) != pass) continue;
        if (view.skin) {
            if (inCrowd) {
                JoinCrowd(part, Vec3{look.tint}, firstJoint);
                continue;
            }
            posed_.resize(part.vertices.size());
            SkinVertices(part, joints_, posed_);
            // Only the vertices are replaced; the indices have been there since Upload.
            geometries[i].SetVertices(posed_, GL_STREAM_DRAW);
        }
        Prepare(part.material, look, lens);
        geometries[i].Draw(0, part.indices.size());
    }
}

// Looks for the crowd of this material or the first idle one. Crowds in use stand before the idle
// ones, so a match is always met first. Materials are compared by address, so equal ones in two
// meshes make two crowds.
void SurfacePainter::JoinCrowd(const MeshPart& part, Vec3 tint, size_t firstJoint) {
    const auto found = std::ranges::find_if(
        crowds_, [&](const Crowd& crowd) { return crowd.material == &part.material || !crowd.material; });
    Crowd& crowd = found == crowds_.end() ? crowds_.emplace_back() : *found;
    crowd.material = &part.material;
    crowd.members.push_back({&part, firstJoint, tint});
}

// Counts first, then sets the buffers to their full size, then fills them member by member. The
// index count is an upper bound, as faces turned away are left out.
size_t SurfacePainter::PoseCrowd(Crowd& crowd, Vec3 eye) {
    size_t vertexCount = 0, indexCount = 0;
    for (const Member& member : crowd.members) {
        vertexCount += member.part->vertices.size();
        indexCount += member.part->indices.size();
    }
    // Gives a length without data: the contents follow piece by piece through ReplaceVertices and
    // ReplaceIndices.
    crowd.geometry.SetVertices(std::span<const Vertex>{static_cast<const Vertex*>(nullptr), vertexCount},
                               GL_STREAM_DRAW);
    crowd.geometry.SetIndices(std::span<const uint32_t>{static_cast<const uint32_t*>(nullptr), indexCount},
                              GL_STREAM_DRAW);

    // Each character is posed into a small buffer that stays in the cache, and goes from there to the device's.
    size_t vertexAt = 0, indexAt = 0;
    for (const auto& [part, firstJoint, tint] : crowd.members) {
        posed_.resize(part->vertices.size());
        SkinVertices(*part, std::span{crowdJoints_}.subspan(firstJoint), posed_);
        // One draw serves many characters, so the tint cannot be a uniform and goes into the
        // vertices; DrawCrowds leaves the uniform's tint white.
        for (Vertex& vertex : posed_) vertex.color = Vec4{Vec3{vertex.color} * tint, vertex.color.a};

        // The rasteriser would light the corners of the faces turned away from the eye before it threw them out, and
        // a crowd has tens of thousands of them.
        facing_.clear();
        const std::span<const uint32_t> indices = part->indices;
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const auto triangle = indices.subspan(corner, 3);
            const Vec3& a = posed_[triangle[0]].position;
            // Counter-clockwise from the front, in a left-handed world: the cross product points into the face.
            const Vec3 inward = glm::cross(posed_[triangle[1]].position - a, posed_[triangle[2]].position - a);
            // Drops a face when the eye is on its inner side or edge-on. With `a` at the origin
            // and `inward` (0, 0, 1), an eye at z = 5 gives 5 and the face goes; at z = -5 it
            // stays.
            if (!part->material.doubleSided && glm::dot(inward, eye - a) >= 0) continue;
            // A part counts its vertices from 0, so its indices move past the members before it:
            // after 500 vertices, index 3 becomes 503.
            for (const uint32_t index : triangle) facing_.push_back(uint32_t(vertexAt) + index);
        }
        crowd.geometry.ReplaceVertices(vertexAt, posed_);
        crowd.geometry.ReplaceIndices(indexAt, facing_);
        vertexAt += posed_.size();
        // Advances by the kept indices only, so the members' faces lie without gaps and one range
        // from 0 covers them all.
        indexAt += facing_.size();
    }
    return indexAt;
}

void SurfacePainter::DrawCrowds(const Lens& lens) {
    const Look look{.features = kAccented | kPerVertex, .mayShine = false, .rim = 1};
    for (Crowd& crowd : crowds_) {
        // The crowds in use come first, so the first idle one ends the list.
        if (!crowd.material) break;
        const size_t indexCount = PoseCrowd(crowd, lens.eye);
        Prepare(*crowd.material, look, lens);
        crowd.geometry.Draw(0, indexCount);
        // Marks the crowd idle but keeps its buffers; without this the next frame would draw its
        // members again.
        crowd.material = nullptr;
        crowd.members.clear();
    }
    // Must wait until every crowd is posed, as all of them read their joints from here.
    crowdJoints_.clear();
}

void SurfacePainter::GatherJoints(const MeshView& view) {
    joints_.clear();
    for (size_t i = 0; i < view.joints.size(); ++i) {
        const Object* joint = view.joints[i];
        // A missing joint falls back to the view's own object. `inverseBinds` must hold an entry
        // for each joint.
        joints_.push_back((joint ? *joint : view.object()).worldMatrix() * view.skin->inverseBinds[i]);
    }
}

// Builds a variant the first time it is asked for and keeps it. Bits 0 and 2, a value of 5, put
// the defines for TEXTURED and CUT_OUT ahead of the shared source. A map does not move its
// entries, so the reference stays good as more are added.
const Program& SurfacePainter::ProgramWith(unsigned features) {
    if (const auto found = programs_.find(features); found != programs_.end()) return found->second;
    std::string shared;
    for (size_t i = 0; i < kFeatureNames.size(); ++i) {
        if (features & 1U << i) shared += std::string("#define ") + kFeatureNames[i] + "\n";
    }
    shared = shared + shaders::kFrame + shaders::kLighting;
    return programs_.try_emplace(features, shared, shaders::kSurfaceVertex, shaders::kSurfaceFragment).first->second;
}

// Sets blending, depth, culling and winding afresh each time, so that surfaces can come in any
// order without inheriting state from the last one.
void SurfacePainter::Prepare(const Material& material, const Look& look, const Lens& lens) {
    unsigned features = FeaturesOf(material, look.mayShine) | look.features;
    // Comes after the look's bits are merged, so it overrides a look that asks for lighting by
    // vertex.
    if (material.coverage == Coverage::Blended) features &= ~kPerVertex;
    if (Graphics::IsLowQuality()) features |= kCoarseLamps;
    if (!sunlit_) features |= kSunless;
    if (features & kEmissionMap) pictures_.Repeating(material.emissionMap).Bind(Unit::EmissionMap);
    if (features & kTextured) pictures_.Repeating(material.colorMap).Bind(Unit::ColorMap);

    const bool blended = features & kBlended;
    Switch(GL_BLEND, blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!blended);
    OffsetDepth(blended ? -1 : 0);  // most are decals
    Switch(GL_CULL_FACE, !material.doubleSided);
    // A mirroring matrix reverses the winding on the screen: a scale of (-1, 1, 1) has determinant
    // -1, and clockwise faces then count as the front.
    glFrontFace(glm::determinant(look.toWorld) < 0 ? GL_CW : GL_CCW);

    const Program& program = ProgramWith(features);
    program.Use();
    program.Set(Uniform::ToWorld, look.toWorld);
    program.Set(Uniform::ToClip, lens.toClip);
    program.Set(Uniform::Tint, material.color * look.tint);
    program.Set(Uniform::Finish, Vec3{material.roughness, material.metallic, look.rim});
    // The cutoff travels in the fourth component, beside the emission colour.
    program.Set(Uniform::Emission, Vec4{material.emission, material.cutoff});
}

}  // namespace dusk::gl
