/*
 * Writes a small binary glTF model to the sandbox and checks what Model makes of it. kDocument
 * describes the 48 bytes in kBuffer, so the two must change together. Write joins them into one
 * file, Model::Load reads it, and Instantiate fills an object tree from it. The tests cover the
 * change into game space, how long loaded data is kept, and the error for a file that contradicts
 * itself.
 */
#include "platform/render/Model.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshView.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using nlohmann::json;

// One triangle under a turned arm, with a far version and a clip that slides the arm.
const char* const kDocument = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "buffers": [{"byteLength": 48}],
  "bufferViews": [{"buffer": 0, "byteLength": 48}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "SCALAR"}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
  "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1, 2]},
            {"name": "Hand", "translation": [0, 0, 5], "mesh": 0}, {"name": "Hand_far", "mesh": 0}],
  "animations": [{"name": "Wave", "samplers": [{"input": 1, "output": 0}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]
})";
// Nine floats are the three corners, 36 bytes, and the last three are key times, so the second
// accessor starts at byte 36. The clip uses the corners again as its positions.
constexpr std::array<float, 12> kBuffer{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.5f, 1.5f};

class ModelTest : public EngineTest {
protected:
    std::string Write(const json& document) const {
        std::string text = document.dump();
        // A glb chunk must end on a 4-byte boundary, and JSON is padded with spaces: 1001
        // characters become 1004.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        std::ofstream file(sandbox / "model.glb", std::ios::binary);
        const auto put = [&](const auto& value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
        // The 28 bytes are a 12-byte file header and two 8-byte chunk headers.
        put(std::array<uint32_t, 5>{0x46546C67, 2, uint32_t(28 + text.size() + sizeof kBuffer), uint32_t(text.size()),
                                    0x4E4F534A});
        file << text;
        put(std::array<uint32_t, 2>{sizeof kBuffer, 0x004E4942});
        put(kBuffer);
        return sandbox / "model.glb";
    }
};

TEST_F(ModelTest, NodesMeshesAndClipsAreMirroredIntoGameSpace) {
    const Model& model = Model::Load(Write(json::parse(kDocument)));
    const Object& root = Build([&](Object& object) { model.Instantiate(object); });

    const Object& hand = root.Child("Arm/Hand");
    // The arm's quarter turn about y takes the hand's offset (0, 0, 5) to (5, 0, 0). Adding the
    // arm's place gives (6, 2, 3), and game space flips x.
    EXPECT_LT(glm::distance(hand.position(), Vec3{-6, 2, 3}), 1e-4f);
    EXPECT_EQ(hand.Require<MeshView>().mesh->parts[0].vertices[1].position, Vec3(-1, 0, 0));
    EXPECT_TRUE(hand.Require<MeshView>().farMesh);
    EXPECT_EQ(root.GetAllInChildren<MeshView>().size(), 1);

    const ClipPtr clip = model.FindClip("Wave");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->tracks.at(0).node, "Arm");
    EXPECT_EQ(clip->tracks[0].position.values.at(1), Vec3(-1, 0, 0));
}

TEST_F(ModelTest, AModelIsKeptWhileAnythingShowsItAndReadAgainAfter) {
    const std::string path = Write(json::parse(kDocument));
    // A weak pointer, so that the test itself does not keep the mesh alive.
    const std::weak_ptr<const Mesh> mesh = Model::Load(path).FindNode("Hand")->mesh;
    Object& shown = Build([&](Object& object) { Model::Load(path).Instantiate(object); });
    Model::ForgetUnused();
    EXPECT_EQ(Model::Load(path).FindNode("Hand")->mesh, mesh.lock());

    shown.Destroy();
    host.Step();
    Model::ForgetUnused();
    EXPECT_TRUE(mesh.expired());
    EXPECT_EQ(Model::Load(path).FindNode("Hand")->mesh->parts[0].vertices.size(), 3);
}

TEST_F(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
    // Each entry spoils a fresh copy in one place. Six corners need 72 bytes of the 48, three
    // times from byte 44 would end at 56, two times cannot match three positions, and Arm as a
    // child of Hand closes a ring.
    const std::vector<std::pair<std::string, json>> damages{
        {"/accessors/0/count", 6}, {"/accessors/1/byteOffset", 44},
        {"/accessors/1/count", 2}, {"/bufferViews/0/byteLength", 4800},
        {"/nodes/1/mesh", 7},      {"/nodes/1/children", {0}},
        {"/nodes/1/skin", 0},      {"/meshes/0/primitives/0/material", 3},
        {"/asset", nullptr}};
    for (const auto& [place, value] : damages) {
        json document = json::parse(kDocument);
        document[json::json_pointer(place)] = value;
        try {
            Model::Load(Write(document));
            ADD_FAILURE() << "read in spite of " << place;
        } catch (const FatalError& error) {
            EXPECT_NE(std::string(error.what()).find("model.glb"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace dusk
