/*
 * Keeps models by path, copies their node trees into scene objects and answers lookups by name.
 * Load reads a file on the first request and serves later ones from the cache, until ForgetUnused
 * finds that nothing outside the model shares its meshes, clips or skins. Instantiate and FindClip
 * hand out those shared pointers, and holding one is what keeps a model cached.
 */
#include "platform/render/Model.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/render/GltfReader.h"
#include "platform/render/MeshView.h"

namespace dusk {

namespace {

std::map<std::string, Model> cache;

// When the model's own references are all that there are. Nodes may share a mesh.
bool IsUnused(const Model& model) {
    // A mesh used by two nodes has own = 2; with one view holding it too, use_count is 3 and the
    // model stays. `count` takes the pointer by reference, as a copy would raise the number.
    std::map<const void*, std::pair<long, long>> references;  // those of the model, and all
    const auto count = [&](const auto& pointer) {
        if (!pointer) return;
        auto& [own, all] = references[pointer.get()];
        ++own;
        all = pointer.use_count();
    };
    for (const ClipPtr& clip : model.clips) count(clip);
    for (const ModelNode& node : model.nodes) {
        count(node.mesh);
        count(node.farMesh);
        count(node.skin);
    }
    return std::ranges::all_of(references, [](const auto& entry) { return entry.second.first == entry.second.second; });
}

}  // namespace

void Model::ForgetUnused() {
    std::erase_if(cache, [](const auto& entry) { return IsUnused(entry.second); });
}

const Model& Model::Load(const std::string& path) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    try {
        Model model = ReadGltf(path);
        model.path = path;
        // Stored only after a complete read, so a path that failed is read afresh next time.
        return cache[path] = std::move(model);
    } catch (const FatalError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw FatalError("cannot read the model " + path + ": " + error.what());
    }
}

void Model::Instantiate(Object& parent) const {
    std::vector<Object*> objects;
    for (const ModelNode& node : nodes) {
        Object& object = (node.parent < 0 ? parent : *objects[node.parent]).AddChild(node.name);
        object.SetLocalPlace(node.position, node.rotation, node.scale);
        objects.push_back(&object);
    }
    // A second pass, because a skin may name joints that come later in the list than its mesh.
    for (size_t i = 0; i < objects.size(); ++i) {
        const ModelNode& node = nodes[i];
        if (!node.mesh) continue;
        auto& view = objects[i]->Add<MeshView>();
        view.mesh = node.mesh;
        view.farMesh = node.farMesh;
        view.skin = node.skin;
        if (!node.skin) continue;
        // Keeps the order of skin->joints, so that a joint and its inverse bind share an index.
        for (int joint : node.skin->joints) view.joints.emplace_back(objects[joint]);
    }
}

const ModelNode* Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? nullptr : &*found;
}

ClipPtr Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : *found;
}

Mat4 Model::RestMatrix(const ModelNode& node) const {
    const Mat4 local = Compose(node.position, node.rotation, node.scale);
    // Parents multiply from the left, up to a root whose parent is negative.
    return node.parent < 0 ? local : RestMatrix(nodes[node.parent]) * local;
}

}  // namespace dusk
