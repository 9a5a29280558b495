/*
 * Draws a frame with OpenGL, first for the main camera and then, on top, for each active camera
 * with an inset. For one view, Compose gathers a Shot of lenses, environment, visible meshes and
 * scenery copies, the lighting is prepared from it, and DrawScene issues the passes. The main view
 * goes straight to the bound framebuffer or through a target, image effects and the finisher;
 * insets go straight there. The views share one Renderer with its caches, lighting and sprite
 * batch, so one view must be drawn before the next is prepared.
 */
#include "platform/render/Renderer.h"

#include <malloc.h>

#include "platform/core/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Model.h"
#include "platform/render/gl/Finisher.h"
#include "platform/render/gl/Lighting.h"
#include "platform/render/gl/Sky.h"
#include "platform/render/gl/SpriteGatherer.h"
#include "platform/render/gl/SurfacePainter.h"

namespace dusk {
namespace {

using Pass = gl::SurfacePainter::Pass;

// The first-person layer has the front of the depth range to itself.
constexpr float kFirstPersonDepth = 0.05f;
constexpr float kFirstPersonNear = 0.02f;
constexpr float kFirstPersonFar = 20;

struct Detail {
    float nearSize;  // a mesh's radius over the view's half height, below which its far version serves
    int nearCount;   // how many meshes that have a far version may go without it
};
// With a half height of 0.5, a mesh of radius 1 turns far beyond 1 / (0.17 * 0.5), about 11.8 m;
// at low quality, beyond about 5.9 m.
constexpr Detail kDefaultDetail{0.17f, 14};
constexpr Detail kLowDetail{0.34f, 5};

struct Ball {
    Vec3 center;
    float radius;
};

Ball BallAround(const MeshView& view) {
    // A skin must come with at least one joint. The first joint's world matrix times its inverse
    // bind places the mesh as posed; if that joint is gone, the object's own matrix serves.
    const bool posed = view.skin && view.joints[0];
    const Mat4 toWorld =
        posed ? view.joints[0]->worldMatrix() * view.skin->inverseBinds[0] : view.object().worldMatrix();
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    return {toWorld * Vec4{view.mesh->bounds.center, 1}, glm::length(view.mesh->bounds.extents) * scale};
}

// Nearest first.
std::vector<gl::VisibleMesh> VisibleMeshes(const Lens& lens) {
    const Detail detail = Graphics::IsLowQuality() ? kLowDetail : kDefaultDetail;
    std::vector<gl::VisibleMesh> meshes;
    for (const MeshView* view : ActiveSet<MeshView>::All()) {
        if (!view->mesh) continue;
        const auto [center, radius] = BallAround(*view);
        const float distance = glm::distance(center, lens.eye);
        const float reach = view->skin ? radius * 2 : radius;  // a body may lie down or lunge
        if (radius == 0) continue;
        // First-person meshes skip culling and the far version, as they are drawn with another
        // lens than this one.
        if (FirstPerson::Holds(view->object())) {
            meshes.push_back({.view = view, .firstPerson = true, .distance = distance});
        } else if (lens.Sees(center, reach)) {
            const bool small = radius < detail.nearSize * distance * lens.halfHeight;
            meshes.push_back({.view = view, .far = small && view->farMesh, .distance = distance});
        }
    }
    std::ranges::stable_sort(meshes, {}, &gl::VisibleMesh::distance);

    int nearCount = 0;
    for (gl::VisibleMesh& mesh : meshes) {
        // The list is sorted, so the nearest use up the allowance: at low quality, the sixth mesh
        // that would still be near turns far. Meshes without a far version, or already far, do not
        // count.
        if (mesh.view->farMesh && !mesh.far && !mesh.firstPerson) mesh.far = ++nearCount > detail.nearCount;
    }
    return meshes;
}

// A CPU rasteriser allocates and frees megabytes in every frame. Handing them back to the system each time costs more
// in page faults than the triangles do. The largest blocks, textures and recordings as they load, go straight back.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks of 4 MiB and up are mapped on their own and go back when freed; the heap is trimmed
    // once more than 48 MiB lie free at its top. Setting these also stops glibc from adjusting the
    // thresholds by itself.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
#endif
}

// By default the rasteriser's threads, the sound mixer's and the decoders' each get a heap of their own, and each heap
// keeps what was freed in it. One heap for all is some tens of megabytes smaller. It must be set before they start.
#ifdef __GLIBC__
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) != 0;
#endif

// What one frame shows.
struct Shot {
    Lens lens;
    Lens firstPersonLens;
    const Environment& environment;
    std::vector<gl::VisibleMesh> meshes;
    std::vector<const gl::SceneryCopy*> sceneries;
};

std::vector<ImagePtr> TexturesOf(const Shot& shot) {
    std::vector<ImagePtr> textures;
    const auto add = [&](const Material& material) {
        for (const ImagePtr& texture : {material.colorMap, material.emissionMap}) {
            if (texture) textures.push_back(texture);
        }
    };
    for (const gl::SceneryCopy* scenery : shot.sceneries) {
        for (const gl::SceneryCopy::Batch& batch : scenery->batches) add(batch.layout.part.material);
    }
    for (const gl::VisibleMesh& visible : shot.meshes) {
        for (const MeshPart& part : (visible.far ? visible.view->farMesh : visible.view->mesh)->parts)
            add(part.material);
    }
    return textures;
}

class Renderer {
public:
    Renderer() {
        if (abilities_.software) KeepFreedMemory();
    }

    void Draw(const Camera& camera, GLuint screen, glm::ivec2 screenSize) {
        glEnable(GL_DEPTH_TEST);
        // Lets a surface pass at an equal depth, as when scenery triangles follow their own copies
        // among the occluders.
        glDepthFunc(GL_LEQUAL);
        const Shot shot = Compose(camera, float(screenSize.x) / float(screenSize.y));
        lighting_.Prepare(shot.environment, shot.lens, shot.sceneries, pictures_);
        Graphics::statistics = {};

        const bool smooth = !Graphics::IsLowQuality();
        // Adding 0.5 rounds to the nearest pixel: 1366 x 768 at 0.75 gives 1025 x 576.
        const glm::ivec2 size{Vec2{screenSize} * std::clamp(Graphics::renderScale, 0.1f, 1.f) + 0.5f};
        if (!smooth && size == screenSize && !camera.object().Get<ImageEffect>()) {
            glBindFramebuffer(GL_FRAMEBUFFER, screen);
            glViewport(0, 0, size.x, size.y);
            return DrawScene(shot);
        }

        // A side of 4 pixels at scale 0.1 comes out as 0, hence the minimum of 1.
        const gl::Target::Shape shape{glm::max(size, 1), true, smooth ? abilities_.samples : 0};
        if (!target_ || target_->shape() != shape) target_.emplace(shape);
        target_->Bind();
        DrawScene(shot);

        auto picture = finisher_.Begin(*target_);
        ActiveSet<ImageEffect>::ForEach([&](ImageEffect& effect) {
            if (&effect.object() == &camera.object()) picture = effect.Process(finisher_, picture);
        });
        finisher_.Present(picture, screen, screenSize, smooth && shape.samples == 0);
    }

    void DrawInset(const Camera& camera, GLuint screen, Vec2 screenSize) {
        const glm::ivec2 corner{camera.inset->min() * screenSize};
        const glm::ivec2 size = glm::max(glm::ivec2{camera.inset->size() * screenSize}, 1);
        // DrawScene turned depth testing off at its end. The depth function is not set here, which
        // relies on Draw having run first.
        glEnable(GL_DEPTH_TEST);
        const Shot shot = Compose(camera, float(size.x) / float(size.y));
        lighting_.Prepare(shot.environment, shot.lens, shot.sceneries, pictures_);

        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(corner.x, corner.y, size.x, size.y);
        glScissor(corner.x, corner.y, size.x, size.y);
        // glClear ignores the viewport, so without the scissor it would wipe the main view.
        glEnable(GL_SCISSOR_TEST);
        DrawScene(shot);
        glDisable(GL_SCISSOR_TEST);
    }

private:
    Shot Compose(const Camera& camera, float widthOverHeight) {
        sceneries_.Sweep();
        surfaces_.Sweep();
        pictures_.Sweep();

        const Mat4 view = camera.ViewMatrix();
        const auto& environments = ActiveSet<Environment>::All();
        Shot shot{
            .lens = {view, camera.fieldOfView, widthOverHeight, camera.nearPlane, camera.farPlane},
            .firstPersonLens = {view, FirstPerson::kFieldOfView, widthOverHeight, kFirstPersonNear, kFirstPersonFar},
            .environment = environments.empty() ? defaultEnvironment_ : *environments.back()};
        shot.meshes = VisibleMeshes(shot.lens);
        surfaces_.SetSunlit(shot.environment.atmosphere.sunLight != Vec3{0});
        // The list from pieces() is the key: it stays the same object until an Add, so the copy of
        // an unchanged scenery can be found again.
        for (const Scenery* scenery : ActiveSet<Scenery>::All()) {
            shot.sceneries.push_back(
                &sceneries_.Get(scenery->pieces(), [&] { return std::make_unique<gl::SceneryCopy>(*scenery); }));
        }
        pictures_.Prefetch(TexturesOf(shot));
        return shot;
    }

    void DrawScene(const Shot& shot) {
        const Atmosphere& air = lighting_.air();
        glClearColor(air.fogColor.r, air.fogColor.g, air.fogColor.b, 1);
        // glClear leaves the depth alone while its mask is off, so the mask must be on first.
        glDepthMask(true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // Drawn first, the solid first-person parts hide the world behind them. The world keeps to
        // depths from 0.05 up, so a wall cannot poke through them, however close it is.
        glDepthRangef(0, kFirstPersonDepth);
        DrawMeshes(shot, true, Pass::Solid);

        glDepthRangef(kFirstPersonDepth, 1);
        for (const gl::SceneryCopy* scenery : shot.sceneries) surfaces_.DrawOccluders(*scenery, shot.lens);
        for (int grade = 0; grade < SceneryBatch::kGradeCount; ++grade) {
            DrawScenery(shot, grade, Pass::Solid);
            // The sky waits for the large triangles, but must be there before the blended passes,
            // which mix with what is behind them.
            if (grade == SceneryBatch::kCoarse && air.hasSky) sky_.Draw(air, shot.lens);
            HandOver();
        }
        DrawMeshes(shot, false, Pass::Solid);
        surfaces_.DrawCrowds(shot.lens);
        // Blending needs the background in place, so the order turns round: grades from last to
        // first, then meshes from the farthest.
        for (int grade = SceneryBatch::kGradeCount - 1; grade >= 0; --grade) DrawScenery(shot, grade, Pass::Blended);
        DrawMeshes(shot, false, Pass::Blended);
        gl::SpriteGatherer{sprites_, pictures_, shot.lens, lighting_}.GatherWorld(shot.firstPersonLens);
        sprites_.Draw(shot.lens);

        // The blended first-person parts wait until the world is complete, as they mix with it.
        glDepthRangef(0, kFirstPersonDepth);
        DrawMeshes(shot, true, Pass::Blended);
        gl::SpriteGatherer{sprites_, pictures_, shot.firstPersonLens, lighting_}.GatherAttached(true);
        sprites_.Draw(shot.firstPersonLens);

        // The depth range outlives this call: left alone, whatever is drawn next would be squeezed
        // into the first-person layer's share.
        glDepthRangef(0, 1);
        for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
    }

    // A CPU rasteriser sets up triangles on this thread and fills them on its others, but only once it is told to. The
    // large triangles go first, so that those threads are busy while this one works through the many small ones.
    void HandOver() const {
        if (abilities_.software) glFlush();
    }

    void DrawScenery(const Shot& shot, int grade, Pass pass) {
        for (const gl::SceneryCopy* scenery : shot.sceneries) {
            surfaces_.Draw(*scenery, SceneryBatch::Grade(grade), shot.lens, pass);
        }
    }

    void DrawMeshes(const Shot& shot, bool firstPerson, Pass pass) {
        const size_t count = shot.meshes.size();
        for (size_t i = 0; i < count; ++i) {
            // Solid meshes go nearest first, so that depth testing rejects what they hide; blended
            // ones go farthest first. Of three meshes, that is 0, 1, 2 against 2, 1, 0.
            const gl::VisibleMesh& mesh = shot.meshes[pass == Pass::Solid ? i : count - 1 - i];
            if (mesh.firstPerson == firstPerson)
                surfaces_.Draw(mesh, firstPerson ? shot.firstPersonLens : shot.lens, pass);
        }
    }

    // Must stay ahead of the members below: they are built in order of declaration, and pictures_
    // takes it, as surfaces_ takes pictures_.
    const gl::Abilities abilities_ = gl::Abilities::Probe();
    const Environment defaultEnvironment_;
    gl::Pictures pictures_{abilities_};
    gl::SurfacePainter surfaces_{pictures_};
    gl::WeakCache<std::vector<Scenery::Piece>, gl::SceneryCopy> sceneries_;
    gl::Lighting lighting_;
    gl::Sky sky_;
    gl::SpriteBatch sprites_;
    gl::Finisher finisher_;
    std::optional<gl::Target> target_;
};

}  // namespace

void DrawWorld() {
    // A scissor left on by the caller would clip clears and drawing alike.
    glDisable(GL_SCISSOR_TEST);
    if (const Camera* camera = Camera::Main()) {
        GLint screen = 0;
        // Asked before anything is drawn, since Draw may bind a target of its own and must end on
        // this framebuffer.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
        // Never destroyed: its objects go with the context.
        static auto* renderer = new Renderer;
        // At least 1 each way, as Draw divides by the height.
        renderer->Draw(*camera, GLuint(screen), glm::max(glm::ivec2{Screen::width, Screen::height}, 1));
        for (const Camera* other : ActiveSet<Camera>::All()) {
            if (other->inset) renderer->DrawInset(*other, GLuint(screen), Vec2(Screen::width, Screen::height));
        }
    } else {
        // Otherwise the figures of the last frame with a camera would stay.
        Graphics::statistics = {};
        glViewport(0, 0, Screen::width, Screen::height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace dusk
