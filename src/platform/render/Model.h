#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace dusk {

class Object;

struct Skin {
    std::vector<int> joints;         // indices into the model's nodes
    std::vector<Mat4> inverseBinds;  // from the mesh's space to each joint's
};

struct ModelNode {
    std::string name;
    int parent = -1;  // always earlier in the list
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    MeshPtr mesh;     // none on bones and empties
    MeshPtr farMesh;  // the mesh of the sibling "<name>_far", whose own node is left empty
    std::shared_ptr<const Skin> skin;
};

// A glTF binary in game space: a tree of named nodes with their meshes, and its clips.
class Model {
public:
    // `path` is under assets/ ("models/weapons/smg.glb"). A model is read once and kept while it is used; the reference
    // holds until the next ForgetUnused. A FatalError when it is missing or damaged.
    static const Model& Load(const std::string& path);
    // Drops the models whose meshes and clips nothing else holds, with their textures.
    static void ForgetUnused();

    // Makes one object per node below `parent`, with a MeshView on each that has a mesh.
    void Instantiate(Object& parent) const;

    const ModelNode* FindNode(std::string_view name) const;
    ClipPtr FindClip(std::string_view name) const;
    // From a node's space to the model's, in the rest pose.
    Mat4 RestMatrix(const ModelNode& node) const;

    std::string path;
    std::vector<ModelNode> nodes;
    std::vector<ClipPtr> clips;
};

}  // namespace dusk
