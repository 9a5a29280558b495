// Holds every model in assets/models/ to the glTF 2.0 binary format, beyond what the game's reader needs of it,
// so that any other tool reads them too.

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Paths.h"
#include "platform/render/Model.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using nlohmann::json;

constexpr uint32_t kMagic = 0x46546C67;
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinaryChunk = 0x004E4942;

std::vector<std::string> ListModelFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Asset("models"))) {
        if (entry.path().extension() == ".glb") files.push_back(entry.path().string());
    }
    std::ranges::sort(files);
    return files;
}

uint32_t WordAt(const std::string& bytes, size_t offset) {
    uint32_t word = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

size_t ComponentSize(int type) { return type == 5120 || type == 5121 ? 1 : type == 5122 || type == 5123 ? 2 : 4; }

size_t ComponentCount(const std::string& type) {
    static const std::map<std::string, size_t> counts{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                      {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    return counts.contains(type) ? counts.at(type) : 0;
}

// The checks of one file; each failure names where in the file it lies.
class ModelFile {
public:
    explicit ModelFile(const std::string& path) : folder_(std::filesystem::path(path).parent_path()) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
    }

    void Check() {
        ASSERT_GE(bytes_.size(), 20) << "too short for a header";
        EXPECT_EQ(WordAt(bytes_, 0), kMagic);
        EXPECT_EQ(WordAt(bytes_, 4), 2) << "the container's version";
        EXPECT_EQ(WordAt(bytes_, 8), bytes_.size()) << "the length in the header";
        const uint32_t jsonLength = WordAt(bytes_, 12);
        ASSERT_EQ(WordAt(bytes_, 16), kJsonChunk) << "the first chunk";
        ASSERT_LE(20 + size_t(jsonLength), bytes_.size());
        EXPECT_EQ(jsonLength % 4, 0) << "the JSON chunk is not padded";
        document_ = json::parse(bytes_.substr(20, jsonLength));

        const size_t binary = 20 + jsonLength;
        if (binary < bytes_.size()) {
            EXPECT_EQ(WordAt(bytes_, binary + 4), kBinaryChunk) << "the second chunk";
            binaryLength_ = WordAt(bytes_, binary);
            EXPECT_EQ(binaryLength_ % 4, 0) << "the binary chunk is not padded";
            EXPECT_EQ(binary + 8 + binaryLength_, bytes_.size()) << "bytes after the last chunk";
            binaryStart_ = binary + 8;
        }
        EXPECT_EQ(document_.at("asset").value("version", ""), "2.0");
        CheckBuffers();
        CheckReferences();
        CheckHierarchy();
        CheckAccessors();
        CheckSkinsAndClips();
    }

private:
    const json& All(const char* collection) const {
        static const json none = json::array();
        return document_.contains(collection) ? document_[collection] : none;
    }

    void Refers(const json& index, const char* collection, const std::string& from) const {
        EXPECT_TRUE(index.is_number_unsigned() && index.get<size_t>() < All(collection).size())
            << from << " refers to " << collection << " " << index.dump();
    }

    template <class Each>
    void ForEach(const char* collection, Each each) const {
        for (size_t i = 0; i < All(collection).size(); ++i)
            each(All(collection)[i], std::string(collection) + "[" + std::to_string(i) + "]");
    }

    void CheckBuffers() const {
        ASSERT_EQ(All("buffers").size(), 1) << "a binary file holds one buffer";
        EXPECT_FALSE(All("buffers")[0].contains("uri")) << "the buffer lies outside the file";
        EXPECT_LE(All("buffers")[0].value("byteLength", size_t(0)), binaryLength_);
        ForEach("bufferViews", [&](const json& view, const std::string& where) {
            Refers(view.at("buffer"), "buffers", where);
            EXPECT_LE(view.value("byteOffset", size_t(0)) + view.at("byteLength").get<size_t>(), binaryLength_)
                << where << " overruns the buffer";
            EXPECT_EQ(view.value("byteStride", size_t(0)) % 4, 0) << where;
        });
    }

    void CheckReferences() const {
        ForEach("scenes", [&](const json& scene, const std::string& where) {
            for (const json& node : scene.value("nodes", json::array())) Refers(node, "nodes", where);
        });
        if (document_.contains("scene")) Refers(document_["scene"], "scenes", "the default scene");
        ForEach("nodes", [&](const json& node, const std::string& where) {
            for (const json& child : node.value("children", json::array())) Refers(child, "nodes", where);
            if (node.contains("mesh")) Refers(node["mesh"], "meshes", where);
            if (node.contains("skin")) Refers(node["skin"], "skins", where);
        });
        ForEach("meshes", [&](const json& mesh, const std::string& where) {
            for (const json& primitive : mesh.at("primitives")) {
                EXPECT_TRUE(primitive.at("attributes").contains("POSITION")) << where << " has no positions";
                for (const auto& [name, accessor] : primitive["attributes"].items())
                    Refers(accessor, "accessors", where + " " + name);
                if (primitive.contains("indices")) Refers(primitive["indices"], "accessors", where + " indices");
                if (primitive.contains("material")) Refers(primitive["material"], "materials", where);
            }
        });
        ForEach("materials", [&](const json& material, const std::string& where) {
            const json& pbr = material.value("pbrMetallicRoughness", json::object());
            if (pbr.contains("baseColorTexture")) Refers(pbr["baseColorTexture"].at("index"), "textures", where);
        });
        ForEach("textures", [&](const json& texture, const std::string& where) {
            if (texture.contains("source")) Refers(texture["source"], "images", where);
            if (texture.contains("sampler")) Refers(texture["sampler"], "samplers", where);
        });
        ForEach("images", [&](const json& image, const std::string& where) {
            if (image.contains("uri")) {
                EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / image["uri"].get<std::string>()))
                    << where << " names a missing picture " << image["uri"];
            } else {
                EXPECT_TRUE(image.contains("mimeType")) << where;
                Refers(image.at("bufferView"), "bufferViews", where);
            }
        });
    }

    // Nodes form trees: none is its own ancestor, nor the child of two parents.
    void CheckHierarchy() const {
        std::vector<int> parents(All("nodes").size(), 0);
        ForEach("nodes", [&](const json& node, const std::string&) {
            for (const json& child : node.value("children", json::array())) {
                if (child.is_number_unsigned() && child.get<size_t>() < parents.size()) ++parents[child.get<size_t>()];
            }
        });
        for (size_t i = 0; i < parents.size(); ++i) EXPECT_LE(parents[i], 1) << "nodes[" << i << "] has two parents";
        ForEach("scenes", [&](const json& scene, const std::string& where) {
            for (const json& root : scene.value("nodes", json::array()))
                EXPECT_EQ(parents.at(root.get<size_t>()), 0) << where << " holds a child as a root";
        });
    }

    void CheckAccessors() const {
        ForEach("accessors", [&](const json& accessor, const std::string& where) {
            Refers(accessor.at("bufferView"), "bufferViews", where);
            const json& view = All("bufferViews").at(accessor["bufferView"].get<size_t>());
            const size_t size = ComponentSize(accessor.at("componentType"));
            const size_t element = size * ComponentCount(accessor.at("type"));
            const size_t stride = view.value("byteStride", element);
            const size_t offset = accessor.value("byteOffset", size_t(0));
            const size_t count = accessor.at("count");
            EXPECT_GT(element, 0) << where << " has an unknown type";
            EXPECT_EQ((view.value("byteOffset", size_t(0)) + offset) % size, 0) << where << " is misaligned";
            EXPECT_LE(offset + (count - 1) * stride + element, view.at("byteLength").get<size_t>())
                << where << " overruns its view";
        });
        ForEach("meshes", [&](const json& mesh, const std::string& where) {
            for (const json& primitive : mesh.at("primitives")) {
                const json& positions = All("accessors").at(primitive["attributes"]["POSITION"].get<size_t>());
                EXPECT_TRUE(positions.contains("min") && positions.contains("max")) << where << " has no bounds";
                if (primitive.contains("indices")) {
                    EXPECT_LT(Largest(primitive["indices"]), positions.at("count").get<uint32_t>())
                        << where << " indexes past its vertices";
                }
            }
        });
    }

    uint32_t Largest(const json& index) const {
        const json& accessor = All("accessors").at(index.get<size_t>());
        const json& view = All("bufferViews").at(accessor.at("bufferView").get<size_t>());
        const size_t size = ComponentSize(accessor.at("componentType"));
        const size_t start =
            binaryStart_ + view.value("byteOffset", size_t(0)) + accessor.value("byteOffset", size_t(0));
        uint32_t largest = 0;
        for (size_t i = 0; i < accessor.at("count").get<size_t>(); ++i) {
            uint32_t value = 0;
            std::memcpy(&value, bytes_.data() + start + i * size, size);
            largest = std::max(largest, value);
        }
        return largest;
    }

    void CheckSkinsAndClips() const {
        ForEach("skins", [&](const json& skin, const std::string& where) {
            for (const json& joint : skin.at("joints")) Refers(joint, "nodes", where);
            if (skin.contains("inverseBindMatrices")) {
                Refers(skin["inverseBindMatrices"], "accessors", where);
                EXPECT_EQ(All("accessors").at(skin["inverseBindMatrices"].get<size_t>()).at("count"),
                          skin["joints"].size())
                    << where << " has a matrix for each joint";
            }
        });
        ForEach("animations", [&](const json& clip, const std::string& where) {
            for (const json& sampler : clip.at("samplers")) {
                Refers(sampler.at("input"), "accessors", where);
                Refers(sampler.at("output"), "accessors", where);
            }
            for (const json& channel : clip.at("channels")) {
                EXPECT_LT(channel.at("sampler").get<size_t>(), clip["samplers"].size()) << where;
                Refers(channel.at("target").at("node"), "nodes", where);
            }
        });
    }

    std::filesystem::path folder_;
    std::string bytes_;
    json document_;
    size_t binaryStart_ = 0;
    size_t binaryLength_ = 0;
};

using ModelFiles = EngineTest;

TEST_F(ModelFiles, EveryModelIsValidGltfAndLoads) {
    const std::vector<std::string> files = ListModelFiles();
    EXPECT_GE(files.size(), 40);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ModelFile(file).Check();
        EXPECT_NO_THROW(Model::Load(file));
    }
}

}  // namespace
}  // namespace dusk
