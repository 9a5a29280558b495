/*
 * Draws a map from above. DrawPlan fits the walkable area into the picture, colours each pixel by
 * what the navigation mesh and a ray from the player's eye say of that place, and then lays the
 * spawn boxes, routes, stops and squad posts over it, later marks covering earlier ones. The map's
 * scene must be loaded first, because the mesh comes from its NavSurface and the rays meet its
 * physics.
 */
#include "Plan.h"

#include "content/maps/MapLayout.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"

namespace dusk {
namespace {

constexpr float kGiantHeight = 2.7f;
constexpr float kGridStep = 5;

class Plan {
public:
    // The smaller ratio is used for both axes, so the whole area fits undistorted. An area of 40
    // by 20 in 960 by 540 pixels gets 24 pixels a unit, and the spare height shows 22.5 units
    // instead of 20.
    Plan(const Rect& area, int width, int height)
        : size_(width, height),
          center_(area.center()),
          scale_(std::min(float(width) / area.width, float(height) / area.height)),
          pixels_(size_t(width) * size_t(height) * 4, 255) {}

    // Colours every pixel by its place on the ground.
    void Paint(const std::function<Color(Vec2)>& colorAt) {
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) Set(x, y, colorAt(center_ + Vec2(glm::ivec2(x, y) - size_ / 2) / scale_));
        }
    }

    void Mark(Vec3 place, Vec2 size, Color color) {
        // This is the reverse of the mapping in Paint, so the two must change together. Clamping
        // cuts a mark at the picture's edge, and one well outside ends with low above high and
        // draws nothing.
        const Vec2 middle = (Vec2(place.x, place.z) - center_) * scale_ + Vec2(size_ / 2);
        const glm::ivec2 low = glm::max(glm::ivec2(middle - size * scale_ * 0.5f), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(middle + size * scale_ * 0.5f), size_ - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) Set(x, y, color);
        }
    }

    void Line(Vec3 from, Vec3 to, Color color) {
        // The extra step keeps the marks less than a pixel apart and avoids a division by zero
        // when both ends are the same.
        const int steps = int(glm::distance(from, to) * scale_) + 1;
        for (int i = 0; i <= steps; ++i) Mark(glm::mix(from, to, float(i) / float(steps)), Vec2(0.1f), color);
    }

    // The pixels are moved out, so this has to be the last call on a plan.
    ImagePtr Finish() { return Image::FromPixels(size_.x, size_.y, std::move(pixels_)); }
    float pixelSize() const { return 1 / scale_; }

private:
    void Set(int x, int y, Color color) {
        // Rows are counted from the end of the buffer, so a larger z lies in an earlier row. The
        // fourth byte keeps the 255 from the constructor.
        const size_t first = size_t((size_.y - 1 - y) * size_.x + x) * 4;
        for (int channel = 0; channel < 3; ++channel) pixels_[first + channel] = uint8_t(color[channel] * 255);
    }

    glm::ivec2 size_;
    Vec2 center_;
    float scale_;
    std::vector<uint8_t> pixels_;
};

Color GroundColor(const MapLayout& layout, const NavMesh& mesh, Vec2 place) {
    const Vec3 ground(place.x, layout.GroundAt(place.x, place.y), place.y);
    const auto nearest = mesh.Nearest(ground, 0.05f);
    if (!nearest || glm::distance(*nearest, ground) > 0.3f) return Rgb(0x202020);
    // The ray is only as long as the way to the head, so nothing behind the head counts as cover.
    const Vec3 sight = ground + kUp * kGiantHeight - kPlayerEye;
    return Physics::CastRay({kPlayerEye, Normalized(sight)}, glm::length(sight)) ? Rgb(0x486088) : Rgb(0xC8C8C0);
}

}  // namespace

ImagePtr DrawPlan(const MapLayout& layout, int width, int height) {
    const NavMesh& mesh = Scenes::FindFirst<NavSurface>()->mesh();
    Plan plan(layout.walkable, width, height);
    plan.Paint([&](Vec2 place) {
        // glm::mod rounds down, so the remainder is not negative left of zero either: -1 gives 4,
        // and the lines keep their spacing across the origin.
        const Vec2 pastLine = glm::mod(place, kGridStep);
        const bool isOnGrid = std::min(pastLine.x, pastLine.y) < plan.pixelSize();
        return isOnGrid ? Rgb(0x808080) : GroundColor(layout, mesh, place);
    });
    for (const MapPath& path : layout.paths) {
        plan.Mark(path.spawn.center, path.spawn.size, Rgb(0xFF3020));
        std::vector<MapArea> stops = path.waypoints;
        stops.push_back(path.end);
        Vec3 from = path.spawn.center;
        for (const MapArea& stop : stops) {
            plan.Mark(stop.center, stop.size, Rgb(0xF0C020));
            // Each corner becomes the start of the next line, and the last one the start of the
            // path to the next stop. If no path is found, from stays where it was.
            for (const Vec3& corner : mesh.FindPath(from, stop.center))
                plan.Line(std::exchange(from, corner), corner, Rgb(0xC02010));
        }
    }
    for (const MapPost& post : layout.squad) plan.Mark(post.position, Vec2(0.7f), Rgb(0x20C040));
    return plan.Finish();
}

}  // namespace dusk
