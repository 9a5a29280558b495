#pragma once

#include <array>
#include <vector>

#include "platform/render/Lens.h"
#include "platform/render/gl/Gl.h"

namespace dusk::gl {

// Gathers see-through rectangles and draws them with one call for each picture.
class SpriteBatch {
public:
    // In drawing order. Sprites are sorted by depth only among those of one picture, which the eye forgives in smoke.
    enum class Order { Ground, Smoke, Plain, Light };

    struct Sprite {
        const Picture* picture;
        Order order;
        Vec4 color;  // as on the screen, not premultiplied
        Vec3 center;
        Vec3 halfRight;
        Vec3 halfUp;
        float taper = 1;  // the right edge's height over the left's
    };

    SpriteBatch();
    void Add(const Sprite& sprite) { sprites_.push_back(sprite); }
    // Draws and forgets what was added.
    void Draw(const Lens& lens);

private:
    void Upload();

    Program program_;
    Geometry geometry_;
    size_t capacity_ = 0;  // sprites that the indices cover
    std::vector<Sprite> sprites_;
    std::vector<Vertex> vertices_;
};

}  // namespace dusk::gl
