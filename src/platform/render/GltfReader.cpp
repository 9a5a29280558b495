/*
 * Turns a parsed glTF binary into a Model, with its pictures, meshes, node tree, skins and clips.
 * One Reader serves one file: its constructor parses, and Read then converts in a fixed order,
 * since each stage looks up results of earlier ones by index. Positions, normals, rotations and
 * bind matrices are all mirrored along x, and they must stay consistent with each other. Damage
 * shows up either as a failed Require or as an at() out of range, and ReadGltf gives both to the
 * caller as std::runtime_error.
 */
#include "platform/render/GltfReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "platform/core/Paths.h"

namespace dusk {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring along x keeps the turn about x and reverses those about y and z: 90 degrees about y
// becomes -90. The file stores w last, whereas the Quat constructor takes it first.
Quat MirroredRotation(Vec4 xyzw) { return glm::normalize(Quat{xyzw.w, xyzw.x, -xyzw.y, -xyzw.z}); }
// The mirror is its own inverse, so with one on each side the matrix takes mirrored points to
// mirrored results.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror{1};
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Numbers that the file leaves out keep the fallback's value, so an emissive factor of three
// numbers fills x, y and z only.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[int(i)] = float(numbers[i]);
    return fallback;
}

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Stored value;
    // Copied byte by byte because the bytes need not be aligned for Stored.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is a share of its type's largest value: a uint8_t of 51 gives 51 / 255
    // = 0.2.
    return normalized ? float(value) / float(std::numeric_limits<Stored>::max()) : float(value);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Pictures are decoded when they are first drawn, not here.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : file_(file) {
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(SkipImage, nullptr);
        std::string error;
        std::string warning;
        if (!parser.LoadBinaryFromFile(&source_, &error, &warning, Paths::Asset(file.string()))) {
            // Only the first line of the parser's complaint is kept; without a line break, substr
            // takes the whole text.
            throw std::runtime_error(error.substr(0, error.find('\n')));
        }
    }

    // Can be called once, as it moves the model out. Materials need the textures, nodes need the
    // meshes, and skins and clips need the finished node numbering.
    Model Read() {
        for (const auto& image : source_.images) textures_.push_back(ReadTexture(image));
        for (const auto& mesh : source_.meshes) meshes_.push_back(ReadMesh(mesh));
        Require(!source_.scenes.empty(), "it has no scene");
        // The default scene is -1 when the file names none, and then the first is read. Nodes
        // outside the chosen scene get no number, so a skin or clip that refers to one fails.
        for (int root : source_.scenes.at(std::max(source_.defaultScene, 0)).nodes) ReadNode(root, -1);
        AttachSkins();
        PairFarMeshes();
        for (const auto& animation : source_.animations) model_.clips.push_back(ReadClip(animation));
        return std::move(model_);
    }

private:
    const unsigned char* Bytes(const tinygltf::BufferView& view) const {
        const auto& data = source_.buffers.at(view.buffer).data;
        // The offset is tested first so that the unsigned subtraction cannot wrap, and offset and
        // length are never added, as their sum could.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a buffer view overruns its buffer");
        return data.data() + view.byteOffset;
    }

    // An accessor's elements as floats. Components that the file lacks keep those of `blank`.
    template <class Value>
    std::vector<Value> ReadValues(int index, Value blank = Value(0)) const {
        const auto& accessor = source_.accessors.at(index);
        // An accessor without a buffer view has -1 here, which at() rejects.
        const auto& view = source_.bufferViews.at(accessor.bufferView);
        const int stride = accessor.ByteStride(view);
        Require(stride > 0 && accessor.count <= view.byteLength, "an accessor is malformed");
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The floats in one value: one when Value is itself a float.
        const size_t floats = sizeof(Value) / sizeof(float);  // NOLINT(bugprone-sizeof-expression)
        // Surplus components are skipped: three floats read into a Vec2 would keep the first two.
        const size_t width = std::min<size_t>(tinygltf::GetNumComponentsInType(accessor.type), floats);
        // The last element needs only its own components, not a whole stride. Three elements of 12
        // bytes, 16 apart, end at byte 44, and the test reads 48 + 12 <= 44 + 16. Having the
        // stride on the right avoids count - 1, which would wrap for an empty accessor.
        Require(accessor.byteOffset + accessor.count * stride + width * size <= view.byteLength + stride,
                "an accessor overruns its buffer view");

        std::vector<Value> values(accessor.count, blank);
        const unsigned char* bytes = Bytes(view) + accessor.byteOffset;
        for (size_t i = 0; i < values.size(); ++i) {
            auto* components = reinterpret_cast<float*>(&values[i]);
            for (size_t c = 0; c < width; ++c) components[c] = ReadComponent(bytes + i * stride + c * size, accessor);
        }
        return values;
    }

    // A missing attribute yields `count` blanks, so callers can index every attribute by vertex.
    // One that is present must have exactly that length.
    template <class Value>
    std::vector<Value> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                     Value blank) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector<Value>(count, blank);
        auto values = ReadValues(found->second, blank);
        Require(values.size() == count, "a primitive's attributes differ in length");
        return values;
    }

    ImagePtr ReadTexture(const tinygltf::Image& image) const {
        // A picture outside the binary is found relative to the model's folder. Normalising the
        // path lets it share Image's cache entry with other users: "../images/wood.png" beside
        // "models/gun.glb" becomes "images/wood.png".
        if (image.bufferView < 0) return Image::Load((file_.parent_path() / image.uri).lexically_normal());
        const auto& view = source_.bufferViews.at(image.bufferView);
        const unsigned char* bytes = Bytes(view);
        return Image::FromEncoded(file_.string() + ": " + image.name, {bytes, bytes + view.byteLength});
    }

    ImagePtr FindTexture(int index) const {
        // Goes through two tables: a material names a texture, and the texture names an image.
        // textures_ runs parallel to the file's images, not to its textures.
        return index < 0 ? nullptr : textures_.at(source_.textures.at(index).source);
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        return {.color = ToVec4(surface.baseColorFactor, Vec4{1}),
                .colorMap = FindTexture(surface.baseColorTexture.index),
                .emission = ToVec4(source.emissiveFactor, Vec4{0}),
                .emissionMap = FindTexture(source.emissiveTexture.index),
                .roughness = float(surface.roughnessFactor),
                .metallic = float(surface.metallicFactor),
                .coverage = source.alphaMode == "MASK"    ? Coverage::CutOut
                            : source.alphaMode == "BLEND" ? Coverage::Blended
                                                          : Coverage::Opaque,
                .cutoff = float(source.alphaCutoff),
                .doubleSided = source.doubleSided};
    }

    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        const auto positions = ReadValues<Vec3>(primitive.attributes.at("POSITION"));
        const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), Vec3{0, 1, 0});
        const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vec2{0});
        const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4{1});
        std::vector<Vertex> vertices(positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = {Mirrored(positions[i]), Mirrored(normals[i]), uvs[i], colors[i]};
        }
        return vertices;
    }

    // The corners keep the file's order. Since the positions are mirrored, cross(c - a, b - a) now
    // points out of a triangle's front, which MergedScenery counts on.
    std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        std::vector<uint32_t> indices;
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            // Without indices the vertices form triangles in turn: 0 1 2, then 3 4 5.
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (float index : ReadValues<float>(primitive.indices)) {
                Require(index >= 0 && index < float(vertexCount), "a triangle names a vertex that is not there");
                indices.push_back(uint32_t(index));
            }
        }
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "a primitive is not triangles");
        return indices;
    }

    // Gives each vertex its joints, strongest first, with weights that add up to 1. Weights of
    // 0.1, 0.6, 0 and 0.1 total 0.8 and become 0.75, 0.125, 0.125 and 0. The result is empty when
    // the mesh has no joints, which CheckJoints refuses if a skin is attached.
    std::vector<Influence> ReadInfluences(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        if (!primitive.attributes.contains("JOINTS_0")) return {};
        const auto joints = ReadAttribute(primitive, "JOINTS_0", vertexCount, Vec4{0});
        const auto weights = ReadAttribute(primitive, "WEIGHTS_0", vertexCount, Vec4{1, 0, 0, 0});
        std::vector<Influence> influences(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            const float total = glm::dot(weights[i], Vec4{1});
            // Avoids a division by zero; such a vertex keeps a default Influence.
            if (total <= 0) continue;
            std::array order{0, 1, 2, 3};
            // Sorts slot numbers instead of weights, so that joints and weights can be picked in
            // the same order.
            std::ranges::sort(order, std::greater{}, [&](int slot) { return weights[i][slot]; });
            for (int slot = 0; slot < 4; ++slot) {
                influences[i].joints[slot] = uint8_t(std::clamp(joints[i][order[slot]], 0.f, 255.f));
                influences[i].weights[slot] = weights[i][order[slot]] / total;
            }
        }
        return influences;
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source) const {
        std::vector<MeshPart> parts;
        for (const auto& primitive : source.primitives) {
            MeshPart& part = parts.emplace_back();
            if (primitive.material >= 0) part.material = ReadMaterial(source_.materials.at(primitive.material));
            part.vertices = ReadVertices(primitive);
            part.indices = ReadIndices(primitive, part.vertices.size());
            part.influences = ReadInfluences(primitive, part.vertices.size());
        }
        return Mesh::Make(std::move(parts));
    }

    // Adds the node and then its children, depth first, so a parent's index is lower than those of
    // its children.
    void ReadNode(int sourceIndex, int parent) {
        const auto& source = source_.nodes.at(sourceIndex);
        const int index = int(model_.nodes.size());
        // The same test stops the recursion if the nodes form a loop.
        Require(nodeIndices_.emplace(sourceIndex, index).second, "a node has two parents");
        Require(source.matrix.empty(), "a node is placed by a matrix, not by translation, rotation and scale");

        ModelNode& node = model_.nodes.emplace_back();
        node.name = source.name;
        node.parent = parent;
        node.position = Mirrored(Vec3{ToVec4(source.translation, Vec4{0})});
        node.rotation = MirroredRotation(ToVec4(source.rotation, Vec4{0, 0, 0, 1}));
        node.scale = ToVec4(source.scale, Vec4{1});
        if (source.mesh >= 0) node.mesh = meshes_.at(source.mesh);
        // This has to come last: the recursion appends to model_.nodes, which may move the
        // vector's storage and leave `node` dangling.
        for (int child : source.children) ReadNode(child, index);
    }

    std::shared_ptr<const Skin> ReadSkin(const tinygltf::Skin& source) const {
        auto skin = std::make_shared<Skin>();
        for (int joint : source.joints) skin->joints.push_back(nodeIndices_.at(joint));
        for (const Mat4& bind : ReadValues<Mat4>(source.inverseBindMatrices)) {
            skin->inverseBinds.push_back(Mirrored(bind));
        }
        Require(!skin->joints.empty() && skin->joints.size() == skin->inverseBinds.size(), "a skin is incomplete");
        return skin;
    }

    // Waits until the whole tree is read, because a skin may name joints that come later in it
    // than the node that wears it.
    void AttachSkins() {
        for (const auto& [sourceIndex, index] : nodeIndices_) {
            const int skin = source_.nodes[sourceIndex].skin;
            if (skin >= 0) model_.nodes[index].skin = ReadSkin(source_.skins.at(skin));
        }
    }

    // Gives each node that has a mesh the mesh of the node called the same plus "_far". Skins must
    // be attached already, as both meshes are checked against the skin of the near node.
    void PairFarMeshes() {
        for (ModelNode& node : model_.nodes) {
            const auto far = std::ranges::find(model_.nodes, node.name + "_far", &ModelNode::name);
            // The far node is left without a mesh, so the far version does not also appear as a
            // mesh of its own.
            if (node.mesh && far != model_.nodes.end()) node.farMesh = std::exchange(far->mesh, nullptr);
            if (!node.skin) continue;
            if (node.mesh) CheckJoints(*node.mesh, *node.skin);
            if (node.farMesh) CheckJoints(*node.farMesh, *node.skin);
        }
    }

    // Makes sure that every joint number in the mesh can index the skin's joints.
    static void CheckJoints(const Mesh& mesh, const Skin& skin) {
        for (const MeshPart& part : mesh.parts) {
            Require(part.influences.size() == part.vertices.size(), "a skinned mesh has no weights");
            for (const Influence& influence : part.influences) {
                Require(std::ranges::max(influence.joints) < skin.joints.size(), "a vertex names a missing joint");
            }
        }
    }

    template <class Value, class Convert>
    void ReadKeys(const tinygltf::AnimationSampler& sampler, Keys<Value>& keys, Convert convert) const {
        keys.times = ReadValues<float>(sampler.input);
        const auto values = ReadValues<Vec4>(sampler.output);
        // A spline key is three values, its own between its two tangents.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == keys.times.size() * perKey, "a clip has not one value for each key");
        // Spline tangents are dropped. With three values a key the loop takes 1, 4, 7 and so on;
        // with one it starts at 0 and takes them all.
        for (size_t i = perKey / 2; i < values.size(); i += perKey) keys.values.push_back(convert(values[i]));
    }

    ClipPtr ReadClip(const tinygltf::Animation& source) const {
        auto clip = std::make_shared<Clip>();
        clip->name = source.name;
        std::map<int, ClipTrack> tracks;
        for (const auto& channel : source.channels) {
            const auto& sampler = source.samplers.at(channel.sampler);
            // Channels that move the same node share one track. Tracks are keyed by the model's
            // node index, so they come out in that order.
            ClipTrack& track = tracks[nodeIndices_.at(channel.target_node)];
            if (channel.target_path == "translation") {
                ReadKeys(sampler, track.position, [](Vec3 value) { return Mirrored(value); });
            } else if (channel.target_path == "rotation") {
                ReadKeys(sampler, track.rotation, MirroredRotation);
            } else if (channel.target_path == "scale") {
                ReadKeys(sampler, track.scale, [](Vec3 value) { return value; });
            }
            // The clip lasts until the latest key of any channel, even one whose path matched none
            // of the branches above.
            for (float time : ReadValues<float>(sampler.input)) clip->length = std::max(clip->length, time);
        }
        for (auto& [node, track] : tracks) {
            // A track refers to its node by name, not by index.
            track.node = model_.nodes[node].name;
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    }

    std::filesystem::path file_;
    tinygltf::Model source_;
    Model model_;
    std::vector<ImagePtr> textures_;
    std::vector<MeshPtr> meshes_;
    std::map<int, int> nodeIndices_;  // from the file's to ours
};

}  // namespace

Model ReadGltf(const std::filesystem::path& file) {
    try {
        return Reader(file).Read();
    } catch (const std::out_of_range&) {
        throw std::runtime_error("it refers to something that it does not hold");
    }
}

}  // namespace dusk
