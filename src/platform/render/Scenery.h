#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Listed.h"

namespace dusk {

class Model;

// The fixed geometry of a map, in world space whatever its object's placement; it alone casts the sun's shadows.
// Adding only takes a note. On the first drawn frame the pieces are merged by material (colour factors aside) and
// sorted around the viewpoint, so a whole map is a few dozen draw calls and the faces turned away from it cost nothing.
class Scenery : public Listed<Scenery> {
public:
    struct Piece {
        MeshPtr mesh{};
        Mat4 placement{1};
        Vec3 tint{1};  // linear
        bool castsShadow = true;
    };

    void Add(Piece piece);
    // Adds a kit's node and all below it, with that node's origin at `placement`; far versions beyond `farDistance`.
    // Throws when the model has no such node.
    void Add(const Model& kit, std::string_view node, const Mat4& placement, Vec3 tint = Vec3{1});

    // A new list after every change, so that a merged copy can tell that it is stale.
    std::shared_ptr<const std::vector<Piece>> pieces() const;

    // Where the player's eye is; set it before adding. The scenery looks right from anywhere, but is fastest from here.
    Vec3 viewpoint{0, 1.5f, 0};
    float farDistance = 40;

private:
    std::vector<Piece> pieces_;
    mutable std::shared_ptr<const std::vector<Piece>> published_;
};

}  // namespace dusk
