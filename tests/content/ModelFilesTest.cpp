// Holds every model in assets/models/ to the glTF 2.0 binary format and to its rules on vertex data, beyond what
// the game's reader needs of it, so that any other tool reads and lights them as we do.

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Paths.h"
#include "platform/render/Model.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using nlohmann::json;

constexpr uint32_t kMagic = 0x46546C67;
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinaryChunk = 0x004E4942;
constexpr double kUnitTolerance = 0.005;  // of a normal's length, or of a sum of float weights
constexpr double kBoundsTolerance = 1e-5;

std::vector<std::string> ListModelFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Asset("models"))) {
        if (entry.path().extension() == ".glb") files.push_back(entry.path().string());
    }
    std::ranges::sort(files);
    return files;
}

// Gives 0 past the end, so a word that is not there fails the comparison with what was expected
// instead of being read from beyond the string. It copies in the machine's byte order, which
// agrees with the file's on little-endian machines.
uint32_t WordAt(const std::string& bytes, size_t offset) {
    uint32_t word = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

// The codes are glTF's component types, which ComponentAt spells out. Anything but the four small
// integers counts as 4 bytes, as 5125 and 5126 are.
size_t ComponentSize(int type) { return type == 5120 || type == 5121 ? 1 : type == 5122 || type == 5123 ? 2 : 4; }

size_t ComponentCount(const std::string& type) {
    static const std::map<std::string, size_t> counts{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                      {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    return counts.contains(type) ? counts.at(type) : 0;
}

// The checks of one file; each failure names where in the file it lies.
class ModelFile {
public:
    // A file that cannot be opened leaves bytes_ empty, and ParseChunks then reports it as too
    // short. The folder is kept for the pictures, which images name relative to the model.
    explicit ModelFile(const std::string& path) : folder_(std::filesystem::path(path).parent_path()) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
    }

    // For a file made in memory. It has no folder, so a picture's path would be looked up from the
    // working directory.
    static ModelFile OfBytes(std::string bytes) {
        ModelFile model;
        model.bytes_ = std::move(bytes);
        return model;
    }

    // Reads the header and both chunks; true if what follows them can be checked.
    bool Parse() {
        // A fatal assertion only returns from ParseChunks itself, so its failure cannot be seen
        // here directly. It leaves document_ null, and that is what is tested.
        ParseChunks();
        return document_.is_object();
    }

    // Goes from structure to content. Failed expectations do not stop the run, so later checks
    // test an index again or use at(), which throws and ends the test when a property or element
    // is missing.
    void Check() {
        if (!Parse()) return;
        EXPECT_EQ(document_.at("asset").value("version", ""), "2.0");
        CheckBuffers();
        CheckReferences();
        CheckHierarchy();
        CheckAccessors();
        CheckSkinsAndClips();
        EXPECT_THAT(AccessorRuleBreaches(), testing::IsEmpty());
    }

    // What the vertex data itself must be: unit normals, unit tangents whose w is 1 or -1, skin weights that are
    // not negative and add up to 1, indices of vertices that exist, and positions inside their own min and max.
    std::vector<std::string> AccessorRuleBreaches() const {
        // Breaches are returned as text, not raised as failures on the spot, so that the test of
        // the rules can compare them word for word.
        std::vector<std::string> breaches;
        for (size_t m = 0; m < All("meshes").size(); ++m) {
            const json& primitives = All("meshes")[m].at("primitives");
            for (size_t p = 0; p < primitives.size(); ++p) {
                const std::string where =
                    "mesh \"" + MeshName(m) + "\" (meshes[" + std::to_string(m) + "]) primitive " + std::to_string(p);
                CheckVertexData(primitives[p], where, breaches);
            }
        }
        return breaches;
    }

private:
    ModelFile() = default;

    // Its own name, or else that of the first node that shows it.
    std::string MeshName(size_t mesh) const {
        if (All("meshes")[mesh].contains("name")) return All("meshes")[mesh]["name"];
        for (const json& node : All("nodes")) {
            // A node without a mesh gives null, which equals no number, so it is passed over.
            if (node.value("mesh", json()) == mesh) return node.value("name", std::string());
        }
        return "";
    }

    // A 12-byte header comes first, then chunks that each have 8 bytes of length and type before
    // their data. The JSON text therefore begins at byte 20; if it is 100 long, the binary chunk's
    // header is at 120 and its data at 128. Assertions are fatal where reading on would make no
    // sense, and the rest only note a failure and continue.
    void ParseChunks() {
        ASSERT_GE(bytes_.size(), 20) << "too short for a header";
        EXPECT_EQ(WordAt(bytes_, 0), kMagic);
        EXPECT_EQ(WordAt(bytes_, 4), 2) << "the container's version";
        EXPECT_EQ(WordAt(bytes_, 8), bytes_.size()) << "the length in the header";
        const uint32_t jsonLength = WordAt(bytes_, 12);
        ASSERT_EQ(WordAt(bytes_, 16), kJsonChunk) << "the first chunk";
        // Added as size_t, since a length near 4 GB would wrap in 32 bits and pass.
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
    }

    // A collection the document lacks reads as an empty array, so loops over it do nothing and
    // references into it fail. The array is static because it is returned by reference, and the
    // key is looked for first because operator[] on a const document must not be given a missing
    // one.
    const json& All(const char* collection) const {
        static const json none = json::array();
        return document_.contains(collection) ? document_[collection] : none;
    }

    // nlohmann stores a whole number without a sign as unsigned, so -1 and 1.5 fail before get is
    // reached. It only records a failure; the caller goes on.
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
        // The chunk may be longer than the buffer by its padding: a buffer of 10 bytes sits in a
        // chunk of 12.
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
            // value() returns a copy, which binding it to a const reference keeps alive for the
            // whole block.
            const json& pbr = material.value("pbrMetallicRoughness", json::object());
            if (pbr.contains("baseColorTexture")) Refers(pbr["baseColorTexture"].at("index"), "textures", where);
        });
        ForEach("textures", [&](const json& texture, const std::string& where) {
            if (texture.contains("source")) Refers(texture["source"], "images", where);
            if (texture.contains("sampler")) Refers(texture["sampler"], "samplers", where);
        });
        ForEach("images", [&](const json& image, const std::string& where) {
            // A picture is either a file found from the model's folder, or bytes in a buffer view,
            // which need a mimeType to say what they are. A data URI would be looked up as a file
            // and reported missing.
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
        // Counts how often each node is named as a child. A count of 2 means two parents, and a
        // root of a scene must have 0.
        std::vector<int> parents(All("nodes").size(), 0);
        ForEach("nodes", [&](const json& node, const std::string&) {
            for (const json& child : node.value("children", json::array())) {
                // Bad indices are already reported by CheckReferences; here they are left out so
                // as not to write past the counts.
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
            // The last element needs only its own bytes, not a whole stride: 3 elements of 12
            // bytes at a stride of 16 end at 2 * 16 + 12 = 44.
            EXPECT_LE(offset + (count - 1) * stride + element, view.at("byteLength").get<size_t>())
                << where << " overruns its view";
        });
        ForEach("meshes", [&](const json& mesh, const std::string& where) {
            for (const json& primitive : mesh.at("primitives")) {
                // glTF demands min and max for positions, though not for other vertex attributes.
                const json& positions = All("accessors").at(primitive["attributes"]["POSITION"].get<size_t>());
                EXPECT_TRUE(positions.contains("min") && positions.contains("max")) << where << " has no bounds";
            }
        });
    }

    // An accessor's elements as glTF defines them, normalised integers scaled into [0, 1] or [-1, 1]; none if
    // it cannot be read, which the checks of the structure report.
    struct Elements {
        size_t components = 0;
        std::vector<double> values;
        // Values lie element after element: component 1 of element 2 in a VEC3 column is
        // values[7].
        double At(size_t element, size_t component) const { return values[element * components + component]; }
        size_t Count() const { return components ? values.size() / components : 0; }
    };

    std::optional<Elements> Read(const json& index) const {
        if (!index.is_number_unsigned() || index.get<size_t>() >= All("accessors").size()) return std::nullopt;
        const json& accessor = All("accessors")[index.get<size_t>()];
        const json& viewIndex = accessor.value("bufferView", json());
        if (!viewIndex.is_number_unsigned() || viewIndex.get<size_t>() >= All("bufferViews").size() ||
            accessor.contains("sparse"))
            return std::nullopt;
        const json& view = All("bufferViews")[viewIndex.get<size_t>()];
        const int type = accessor.at("componentType");
        const size_t size = ComponentSize(type);
        Elements elements{ComponentCount(accessor.at("type"))};
        const size_t stride = view.value("byteStride", size * elements.components);
        const size_t start =
            binaryStart_ + view.value("byteOffset", size_t(0)) + accessor.value("byteOffset", size_t(0));
        const size_t count = accessor.at("count");
        // The chunk's header can claim more than the file holds, so the nearer of the two ends is
        // the limit.
        const size_t end = std::min(binaryStart_ + binaryLength_, bytes_.size());
        // A count of 0 is caught first because count - 1 would wrap. What is returned therefore
        // has at least one element, unless its type is unknown.
        if (count == 0 || start + (count - 1) * stride + size * elements.components > end) return std::nullopt;
        const bool normalized = accessor.value("normalized", false);
        for (size_t i = 0; i < count; ++i) {
            for (size_t c = 0; c < elements.components; ++c)
                elements.values.push_back(ComponentAt(start + i * stride + c * size, type, normalized));
        }
        return elements;
    }

    double ComponentAt(size_t offset, int type, bool normalized) const {
        // The argument only carries the type. The bytes are copied because a value may lie at any
        // offset in the string.
        const auto read = [&]<class T>(T) {
            T value;
            std::memcpy(&value, bytes_.data() + offset, sizeof(T));
            if constexpr (std::is_integral_v<T>) {
                // Dividing by the type's maximum makes a byte of 255 into 1 and one of 51 into
                // 0.2. A signed byte of -128 would give -1.008, so it is held at -1.
                if (normalized) return std::max(double(value) / std::numeric_limits<T>::max(), -1.0);
            }
            return double(value);
        };
        switch (type) {
            case 5120: return read(int8_t());
            case 5121: return read(uint8_t());
            case 5122: return read(int16_t());
            case 5123: return read(uint16_t());
            case 5125: return read(uint32_t());
            default: return read(float());
        }
    }

    void CheckVertexData(const json& primitive, const std::string& where, std::vector<std::string>& breaches) const {
        const json& attributes = primitive.at("attributes");
        const auto named = [&](const std::string& attribute) {
            return where + " " + attribute + " (accessors[" + attributes[attribute].dump() + "])";
        };
        // Reports the first offending element of an accessor, and how many more there are.
        const auto report = [&](const std::string& what, const auto& breaks, size_t count) {
            // A rule returns an empty string for an element it accepts. Only the first fault gets
            // a line, and the count is added to the last line in breaches, which is that same one,
            // as nothing else adds to it meanwhile.
            size_t broken = 0;
            for (size_t i = 0; i < count; ++i) {
                if (std::string detail = breaks(i); !detail.empty()) {
                    if (broken++ == 0) breaches.push_back(what + ": element " + std::to_string(i) + " " + detail);
                }
            }
            if (broken > 1) breaches.back() += " (and " + std::to_string(broken - 1) + " more)";
        };

        const std::optional<Elements> positions = Read(attributes.value("POSITION", json()));
        // Positions set the number of vertices that everything below is compared with, so without
        // them nothing can be judged.
        if (!positions) return;
        for (const auto& [name, index] : attributes.items()) {
            const std::optional<Elements> column = Read(index);
            if (column && column->Count() != positions->Count()) {
                breaches.push_back(named(name) + ": " + std::to_string(column->Count()) + " elements for " +
                                   std::to_string(positions->Count()) + " vertices");
            }
        }
        const json& accessor = All("accessors")[attributes["POSITION"].get<size_t>()];
        for (size_t c = 0; c < positions->components && accessor.contains("min") && accessor.contains("max"); ++c) {
            double low = positions->At(0, c), high = low;
            for (size_t i = 0; i < positions->Count(); ++i) {
                low = std::min(low, positions->At(i, c));
                high = std::max(high, positions->At(i, c));
            }
            const double wroteLow = accessor["min"].at(c), wroteHigh = accessor["max"].at(c);
            // Bounds that are too wide are a breach as well as ones that are too narrow: positions
            // up to 2 with a max of 1 fail, and so would a max of 3.
            if (std::abs(low - wroteLow) > kBoundsTolerance || std::abs(high - wroteHigh) > kBoundsTolerance) {
                breaches.push_back(named("POSITION") + ": axis " + std::to_string(c) + " runs from " +
                                   std::to_string(low) + " to " + std::to_string(high) + ", but min and max say " +
                                   std::to_string(wroteLow) + " and " + std::to_string(wroteHigh));
            }
        }

        const auto length = [](const Elements& elements, size_t i) {
            return std::hypot(elements.At(i, 0), elements.At(i, 1), elements.At(i, 2));
        };
        if (const auto normals = Read(attributes.value("NORMAL", json())); normals && normals->components == 3) {
            report(
                named("NORMAL"),
                [&](size_t i) {
                    const double size = length(*normals, i);
                    return std::abs(size - 1) > kUnitTolerance ? "is " + std::to_string(size) + " long" : std::string();
                },
                normals->Count());
        }
        if (const auto tangents = Read(attributes.value("TANGENT", json())); tangents && tangents->components == 4) {
            report(
                named("TANGENT"),
                [&](size_t i) {
                    const double size = length(*tangents, i), w = tangents->At(i, 3);
                    // The length of x, y and z is looked at first, and w only when it passes, so a
                    // tangent with both faults is reported once, for its length.
                    if (std::abs(size - 1) > kUnitTolerance) return "is " + std::to_string(size) + " long";
                    return std::abs(std::abs(w) - 1) > 1e-6 ? "has w " + std::to_string(w) : std::string();
                },
                tangents->Count());
        }

        // Every set of weights together: each vertex's add up to 1, exactly so when they are stored as integers.
        std::vector<double> sums(positions->Count(), 0.0);
        std::string sets;  // their names, for the message
        double tolerance = 0;
        // Sets are tried from 0 up to the first number that is missing. They are summed together
        // because a vertex with more than four joints spreads its weights over several sets.
        for (int set = 0; attributes.contains("WEIGHTS_" + std::to_string(set)); ++set) {
            const std::string name = "WEIGHTS_" + std::to_string(set);
            const std::optional<Elements> weights = Read(attributes[name]);
            if (!weights || weights->Count() != sums.size()) continue;
            sets += (sets.empty() ? "" : " + ") + name + " (accessors[" + attributes[name].dump() + "])";
            const int type = All("accessors")[attributes[name].get<size_t>()].at("componentType");
            // Integers are allowed half a step. For bytes that is 0.5 / 255, about 0.002, so 254
            // out of 255, which is 0.0039 short, is a breach while rounding in the sum is not.
            // With sets of different types the widest tolerance holds.
            tolerance = std::max(tolerance, type == 5126 ? kUnitTolerance : 0.5 / (type == 5121 ? 255 : 65535));
            for (size_t i = 0; i < weights->Count(); ++i) {
                for (size_t c = 0; c < weights->components; ++c) sums[i] += weights->At(i, c);
            }
            report(
                named(name),
                [&](size_t i) {
                    for (size_t c = 0; c < weights->components; ++c) {
                        // Needed beside the sum, since 1.2 and -0.2 add up to 1.
                        if (weights->At(i, c) < 0) return "has a weight of " + std::to_string(weights->At(i, c));
                    }
                    return std::string();
                },
                weights->Count());
        }
        // Without a set that was read all sums are 0, and each vertex of an unskinned mesh would
        // be reported.
        if (!sets.empty()) {
            report(
                where + " " + sets,
                [&](size_t i) {
                    return std::abs(sums[i] - 1) > tolerance ? "adds up to " + std::to_string(sums[i]) : std::string();
                },
                sums.size());
        }

        if (const auto indices = primitive.contains("indices") ? Read(primitive["indices"]) : std::nullopt) {
            report(
                where + " indices (accessors[" + primitive["indices"].dump() + "])",
                [&](size_t i) {
                    // Indices count from 0, so with 3 vertices 2 is the last and 3 is already past
                    // them.
                    return indices->At(i, 0) >= double(positions->Count())
                               ? "is " + std::to_string(uint64_t(indices->At(i, 0))) + ", past the " +
                                     std::to_string(positions->Count()) + " vertices"
                               : std::string();
                },
                indices->Count());
        }
    }

    void CheckSkinsAndClips() const {
        ForEach("skins", [&](const json& skin, const std::string& where) {
            for (const json& joint : skin.at("joints")) Refers(joint, "nodes", where);
            if (skin.contains("inverseBindMatrices")) {
                Refers(skin["inverseBindMatrices"], "accessors", where);
                // The matrices belong to the joints by position, so the two counts have to agree.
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
                // A channel's sampler is an index into the same clip's samplers, not into a
                // collection of the document, so Refers cannot check it.
                EXPECT_LT(channel.at("sampler").get<size_t>(), clip["samplers"].size()) << where;
                Refers(channel.at("target").at("node"), "nodes", where);
            }
        });
    }

    std::filesystem::path folder_;
    std::string bytes_;
    json document_;
    // Where the buffer's first byte lies in bytes_; the offsets of buffer views count from there.
    size_t binaryStart_ = 0;
    size_t binaryLength_ = 0;
};

using ModelFiles = EngineTest;

// A binary file of one buffer, the buffer views and accessors for `columns` laid end to end.
std::string BinaryFile(json document, const std::vector<std::pair<json, std::string>>& columns) {
    std::string binary;
    for (const auto& [accessor, bytes] : columns) {
        // The offset is taken before the bytes are added, and the length leaves out the padding
        // that follows.
        document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", bytes.size()}});
        document["accessors"].push_back(accessor);
        // Column i becomes accessor i and view i if the document's arrays start empty, which is
        // how a mesh can name an accessor before it exists.
        document["accessors"].back()["bufferView"] = document["bufferViews"].size() - 1;
        // Pads to a multiple of 4: 10 bytes get 2 more, and 12 get none, thanks to the second % 4.
        binary += bytes + std::string((4 - bytes.size() % 4) % 4, '\0');
    }
    document["buffers"] = {{{"byteLength", binary.size()}}};
    std::string text = document.dump();
    // glTF pads JSON with spaces, which a parser skips, and the binary chunk with zeros.
    text += std::string((4 - text.size() % 4) % 4, ' ');
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The 28 is the 12-byte header and two chunk headers of 8 bytes each.
    return word(kMagic) + word(2) + word(uint32_t(28 + text.size() + binary.size())) + word(text.size()) +
           word(kJsonChunk) + text + word(binary.size()) + word(kBinaryChunk) + binary;
}

// T has to be the C++ type of componentType, as the raw bytes of values are stored as they lie.
// The count follows from type: 9 floats make 3 elements of VEC3. The extra properties are ones
// such as min and max, or normalized.
template <class T>
std::pair<json, std::string> Column(int componentType, const char* type, std::vector<T> values,
                                    json extra = json::object()) {
    const size_t components = ComponentCount(type);
    json accessor = {{"componentType", componentType}, {"type", type}, {"count", values.size() / components}};
    accessor.update(extra);
    return {accessor, std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T))};
}

// Every rule on vertex data catches its fault, and names the mesh and the accessor.
TEST(ModelRules, EachBrokenRuleIsReportedWhereItLies) {
    json document = {{"asset", {{"version", "2.0"}}}, {"bufferViews", json::array()}, {"accessors", json::array()}};
    const json attributes = {{"POSITION", 0}, {"NORMAL", 1}, {"TANGENT", 2}, {"WEIGHTS_0", 3}, {"JOINTS_0", 4}};
    const json bytesWeights = {{"POSITION", 7}, {"WEIGHTS_0", 6}, {"JOINTS_0", 4}, {"TEXCOORD_0", 8}};
    document["meshes"] = {{{"name", "crate"}, {"primitives", {{{"attributes", attributes}, {"indices", 5}}}}},
                          {{"name", "sack"}, {"primitives", {{{"attributes", bytesWeights}}}}}};
    // The crate breaks a rule in its positions, normals, tangents, weights and indices. Its third
    // vertex has a negative weight but a sum of 1, and its second a sum of 0.9, so the two rules
    // on weights are told apart. The sack's byte weights of 200 and 54 add up to 254 / 255, or
    // 0.996078, and its texture coordinates are one short.
    const std::string file = BinaryFile(
        document, {Column<float>(5126, "VEC3", {0, 0, 0, 1, 0, 0, 0, 2, 0}, {{"min", {0, 0, 0}}, {"max", {1, 1, 0}}}),
                   Column<float>(5126, "VEC3", {0, 0, 1, 0, 0.24f, 0, 0, 0, -1}),
                   Column<float>(5126, "VEC4", {0.5f, 0, 0, 1, 1, 0, 0, -1, 0, 1, 0, 0.5f}),
                   Column<float>(5126, "VEC4", {1, 0, 0, 0, 0.5f, 0.4f, 0, 0, 1.2f, -0.2f, 0, 0}),
                   Column<uint8_t>(5121, "VEC4", {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}),
                   Column<uint16_t>(5123, "SCALAR", {0, 1, 3}),
                   Column<uint8_t>(5121, "VEC4", {255, 0, 0, 0, 200, 54, 0, 0, 128, 128, 0, 0}, {{"normalized", true}}),
                   Column<float>(5126, "VEC3", {0, 0, 0, 1, 0, 0, 0, 2, 0}, {{"min", {0, 0, 0}}, {"max", {1, 2, 0}}}),
                   Column<float>(5126, "VEC2", {0, 0, 1, 1})});

    ModelFile model = ModelFile::OfBytes(file);
    ASSERT_TRUE(model.Parse());
    const std::string crate = "mesh \"crate\" (meshes[0]) primitive 0 ";
    // The list has to match in full, so a report about a sound element fails the test as well as a
    // missing one.
    EXPECT_THAT(
        model.AccessorRuleBreaches(),
        testing::UnorderedElementsAre(
            crate + "POSITION (accessors[0]): axis 1 runs from 0.000000 to 2.000000, but min and max say 0.000000 "
                    "and 1.000000",
            crate + "NORMAL (accessors[1]): element 1 is 0.240000 long",
            crate + "TANGENT (accessors[2]): element 0 is 0.500000 long (and 1 more)",
            crate + "WEIGHTS_0 (accessors[3]): element 2 has a weight of -0.200000",
            crate + "WEIGHTS_0 (accessors[3]): element 1 adds up to 0.900000",
            crate + "indices (accessors[5]): element 2 is 3, past the 3 vertices",
            "mesh \"sack\" (meshes[1]) primitive 0 TEXCOORD_0 (accessors[8]): 2 elements for 3 vertices",
            "mesh \"sack\" (meshes[1]) primitive 0 WEIGHTS_0 (accessors[6]): element 1 adds up to 0.996078 (and 1 "
            "more)"));
}

TEST_F(ModelFiles, EveryModelIsValidGltfAndLoads) {
    const std::vector<std::string> files = ListModelFiles();
    // Without a least number, an empty folder would pass with nothing checked.
    EXPECT_GE(files.size(), 40);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ModelFile(file).Check();
        // The game's reader is tried on its own, since a file can keep the format's rules and
        // still hold something it does not take.
        EXPECT_NO_THROW(Model::Load(file));
    }
}

}  // namespace
}  // namespace dusk
