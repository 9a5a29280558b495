// Pictures of the maps from the player's eye, and of the kits' props, for whoever is making them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "Plan.h"
#include "content/maps/MapBuilder.h"
#include "platform/core/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "platform/scene/Scenes.h"

namespace {

using namespace dusk;

constexpr float kFieldOfView = 40;

// Every tile must have the size of the first, from which all the offsets are worked out.
void SaveSheet(const std::vector<ImagePtr>& tiles, size_t columns, const std::string& path) {
    if (tiles.empty()) throw FatalError("There is nothing of that name to show");
    // With fewer tiles than columns the sheet gets narrower, so it has no empty columns.
    columns = std::min(columns, tiles.size());
    const size_t rowBytes = size_t(tiles[0]->width()) * 4;
    const auto height = size_t(tiles[0]->height());
    // Rounded up, so 7 tiles in 3 columns take (7 + 2) / 3 = 3 rows. Cells left over keep their
    // zero bytes and are transparent.
    const size_t rows = (tiles.size() + columns - 1) / columns;
    std::vector<uint8_t> sheet(rowBytes * height * columns * rows);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::vector<uint8_t> pixels = tiles[i]->Pixels();
        for (size_t y = 0; y < height; ++y) {
            // The place is counted in widths of a tile. With 3 columns and a height of 360, the
            // top row of tile 4 goes to (1 * 360 + 0) * 3 + 1 = 1081, the middle of the second row
            // of tiles.
            std::copy_n(&pixels[y * rowBytes], rowBytes,
                        &sheet[((i / columns * height + y) * columns + i % columns) * rowBytes]);
        }
    }
    Image::FromPixels(tiles[0]->width() * int(columns), int(height * rows), std::move(sheet))->SavePng(path);
}

// Opens a scene of that content with a camera at the player's eye, and gives the camera's object.
Object& Open(HeadlessHost& host, const std::string& name, const Builder& build) {
    // The builder is captured by value, since the argument may be a temporary that is gone once
    // Open has returned.
    Scenes::Register(name, [build](Object& root) {
        build(root);
        Object& eye = root.AddChild("Eye");
        eye.SetLocalPosition(kPlayerEye);
        eye.Add<Camera>().fieldOfView = kFieldOfView;
    });
    Scenes::Load(name);
    host.Run(0.05f);
    return Scenes::CurrentRoot().Child("Eye");
}

void ShowScene(HeadlessHost& host, const std::string& name, const std::vector<float>& yaws,
               std::vector<ImagePtr>& tiles) {
    // The time covers building the map, the short run in Open and one draw, not the drawing alone.
    const auto start = std::chrono::steady_clock::now();
    Object& eye = Open(host, name, [name](Object& root) { BuildMap(root, name); });
    host.Draw();
    fmt::print("{}: first frame in {:.2f} s", name,
               std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    for (const float yaw : yaws) {
        // Only the direction changes, and the eye stays where Open put it.
        eye.SetLocalEuler({0, yaw, 0});
        tiles.push_back(host.Screenshot());
        // The statistics are read straight after the screenshot, before the next direction is
        // drawn.
        fmt::print("; at {}: {} triangles in {} calls", yaw, Graphics::statistics.triangles,
                   Graphics::statistics.drawCalls);
    }
    fmt::print("\n");
}

void ShowKit(HeadlessHost& host, const std::string& kitName, std::vector<ImagePtr>& tiles) {
    const Model& kit = Model::Load("models/kits/" + kitName + ".glb");
    Object& eye = Open(host, kitName, [](Object& root) { root.AddChild("Sky").Add<Environment>(); });
    // The direction is the same for all props, and only the position is worked out anew for each.
    eye.SetLocalEuler({14, 28, 0});
    Object& stand = Object::Create("Stand");
    // Two views on one stand are reused for the whole kit: one shows the prop, the other its
    // tinted part. Giving them new meshes takes the previous prop away.
    MeshView& prop = stand.Add<MeshView>();
    MeshView& tintedPart = stand.Add<MeshView>();
    for (const ModelNode& node : kit.nodes) {
        // A mesh with a single blended part is passed over as a decal. "crate.tinted" is passed
        // over if there is a "crate", as it is shown together with that one, while a tinted node
        // without such a partner gets a picture of its own.
        const bool isDecal = node.mesh->parts.size() == 1 && node.mesh->parts[0].material.coverage == Coverage::Blended;
        if (isDecal || (node.name.ends_with(".tinted") && kit.FindNode(node.name.substr(0, node.name.find('.')))))
            continue;
        const ModelNode* tinted = kit.FindNode(node.name + ".tinted");
        prop.mesh = node.mesh;
        // A prop with no tinted part puts its own mesh in both views. Otherwise the tinted part of
        // the prop before would still be in the picture, and the joint bounds would include it.
        tintedPart.mesh = tinted ? tinted->mesh : node.mesh;
        const Bounds &own = prop.mesh->bounds, &other = tintedPart.mesh->bounds;
        const Bounds whole = Bounds::Between(glm::min(own.min(), other.min()), glm::max(own.max(), other.max()));
        // The camera steps back from the middle in proportion to the size, so small and large
        // props fill their pictures about equally.
        eye.SetLocalPosition(whole.center - eye.forward() * glm::length(whole.extents) * 2.7f);
        tiles.push_back(host.Screenshot());
        fmt::print("{} ", node.name);
    }
    fmt::print("\n");
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> names;
    std::vector<float> yaws{-62, 0, 62};
    std::string kit, out = "map.png";
    int width = 0;
    size_t columns = 0;

    CLI::App app("Draws maps from the player's eye onto one sheet. A single scene gets its plan too.");
    app.add_option("names", names, "Scenes, or the beginnings of their names");
    app.add_option("--kit", kit, "Shows this kit's props instead");
    app.add_option("--yaws", yaws, "The directions to look in, as -30,0,30")->delimiter(',');
    app.add_option("--width", width, "Of each picture")->check(CLI::Range(64, 4096));
    app.add_option("--columns", columns, "Of the sheet")->check(CLI::PositiveNumber);
    app.add_option("--out", out, "The PNG to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> scenes;
    for (const std::string& name : names) {
        for (const std::string& map : MapNames()) {
            // A name may be shorter or longer than a map's: "ab" finds the map "abc", and so does
            // "abc2", for which the test on the scenes then keeps only those beginning with
            // "abc2".
            if (!map.starts_with(name) && !name.starts_with(map)) continue;
            for (const auto& [scene, mood] : LayoutOf(map).scenes) {
                if (scene.starts_with(name)) scenes.push_back(scene);
            }
        }
    }
    const bool isSingle = scenes.size() == 1;
    // Zero means that the option was not given, since its check refuses 0. A single scene gets two
    // columns, so that three directions and the plan make a full square, and several scenes get a
    // row each.
    if (columns == 0) columns = !kit.empty() ? 6 : isSingle ? 2 : yaws.size();
    // This keeps the sheet at about 1920 pixels across: 3 columns give pictures of 640 by 360.
    if (width == 0) width = 1920 / int(columns);

    HeadlessOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "duskhold-mapview";
    options.logFile = Log::FileIn(options.dataDir);
    options.width = width;
    options.height = width * 9 / 16;
    HeadlessHost host(options);
    std::vector<ImagePtr> tiles;
    if (!kit.empty()) ShowKit(host, kit, tiles);
    for (const std::string& scene : scenes) ShowScene(host, scene, yaws, tiles);
    // With an odd number of directions the plan fills the cell that two columns would leave empty.
    // It is drawn after ShowScene because it needs that scene still loaded.
    if (isSingle && yaws.size() % 2 == 1 && columns > 1)
        tiles.push_back(DrawPlan(LayoutOfScene(scenes[0]), options.width, options.height));
    SaveSheet(tiles, columns, out);
    // The sheet is written even if errors were logged, and the exit code tells of them.
    return Log::uncaughtCount == 0 ? 0 : 1;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-mapview: ") + error.what());
    return 1;
}
