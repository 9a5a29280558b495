/*
 * Notes down the pieces of a map and publishes them as a shared, constant list. Adding a kit's
 * node walks its subtree, placing children relative to their parents, and ends in the plain Add
 * for each mesh found. pieces() hands out one list until the next Add, which is how a change
 * shows.
 */
#include "platform/render/Scenery.h"

#include "platform/core/Log.h"
#include "platform/render/Model.h"

namespace dusk {
namespace {

void AddTree(Scenery& scenery, const Model& kit, int index, const Mat4& placement, Vec3 tint) {
    const ModelNode& node = kit.nodes[index];
    // Measured from the node's origin, with viewpoint and farDistance as they are at the time of
    // adding.
    const bool far = node.farMesh && glm::distance(Vec3{placement[3]}, scenery.viewpoint) > scenery.farDistance;
    if (node.mesh) scenery.Add({.mesh = far ? node.farMesh : node.mesh, .placement = placement, .tint = tint});
    // Parents come earlier in the list, so children can only follow.
    for (int i = index + 1; i < int(kit.nodes.size()); ++i) {
        const ModelNode& child = kit.nodes[i];
        if (child.parent != index) continue;
        AddTree(scenery, kit, i, placement * Compose(child.position, child.rotation, child.scale), tint);
    }
}

}  // namespace

void Scenery::Add(Piece piece) {
    pieces_.push_back(std::move(piece));
    published_.reset();
}

void Scenery::Add(const Model& kit, std::string_view node, const Mat4& placement, Vec3 tint) {
    const ModelNode* found = kit.FindNode(node);
    if (!found) throw FatalError(kit.path + " has no node " + std::string(node));
    AddTree(*this, kit, int(found - kit.nodes.data()), placement, tint);
}

std::shared_ptr<const std::vector<Scenery::Piece>> Scenery::pieces() const {
    if (!published_) published_ = std::make_shared<std::vector<Piece>>(pieces_);
    return published_;
}

}  // namespace dusk
