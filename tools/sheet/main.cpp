// Draws a contact sheet of models with the game's own renderer: one cell for each model, clip, moment and angle.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshView.h"
#include "platform/render/Model.h"
#include "platform/render/Scenery.h"
#include "platform/scene/Scenes.h"

namespace {

using namespace dusk;

// The keys are also the values that --light accepts, so a new entry here becomes a valid option at
// once and the at() in AddStage finds any parsed name.
const std::map<std::string, Atmosphere> kLights{{"day", Atmosphere::Day()},
                                                {"sunset", Atmosphere::Sunset()},
                                                {"night", Atmosphere::Night()},
                                                {"indoors", Atmosphere::Indoors()}};

struct Options {
    std::string output;
    std::vector<std::string> models;
    // One empty string instead of an empty list keeps the nested loops in ListCells running once.
    // An empty node means the whole model, and an empty clip leaves it unposed.
    std::vector<std::string> nodes{""};
    std::vector<std::string> clips{""};
    std::vector<float> moments{0};
    std::vector<float> yaws{25};
    std::string light = "day";
    // Zero here and in columns means not given, and main replaces both before drawing. A zero
    // distance stays and makes Build fit the camera to the model.
    std::array<int, 2> cell{};
    int columns = 0;
    float distance = 0;
    bool far = false;
    bool firstPerson = false;
};

struct Cell {
    std::string model;
    std::string node;
    std::string clip;
    float moment;
    float yaw;
};

// Yaw varies fastest and model slowest, so cells that differ only in angle sit side by side. Two
// models, two moments and three yaws give 12 cells, the first three showing the first model at its
// first moment.
std::vector<Cell> ListCells(const Options& options) {
    std::vector<Cell> cells;
    for (const auto& model : options.models) {
        for (const auto& node : options.nodes) {
            for (const auto& clip : options.clips) {
                for (float moment : options.moments) {
                    for (float yaw : options.yaws) cells.push_back({model, node, clip, moment, yaw});
                }
            }
        }
    }
    return cells;
}

// Measures vertices in world space, so the subject must already be turned. The clip plays only
// later, so the framing is the same for each moment.
Bounds BoundsOf(const std::vector<MeshView*>& views) {
    Vec3 low{1e9f};
    Vec3 high{-1e9f};
    for (const MeshView* view : views) {
        for (const MeshPart& part : view->mesh->parts) {
            for (const Vertex& vertex : part.vertices) {
                low = glm::min(low, view->object().PointToWorld(vertex.position));
                high = glm::max(high, view->object().PointToWorld(vertex.position));
            }
        }
    }
    return Bounds::Between(low, high);
}

void AddStage(Object& root, const Options& options, float groundHeight) {
    root.Add<Environment>().atmosphere = kLights.at(options.light);
    MeshPart ground;
    // The box is 1 high and centred half a unit down, which puts its top at groundHeight: for -1.5
    // the centre is at -2.
    ground.AddBox({0, groundHeight - 0.5f, 0}, {600, 1, 600}, {0.13f, 0.13f, 0.125f, 1});
    root.Add<Scenery>().Add({.mesh = Mesh::Make({ground}), .castsShadow = false});
}

void Build(Object& root, const Options& options, const Cell& cell) {
    const Model& model = Model::Load(cell.model);
    Object& subject = root.AddChild("Subject");
    model.Instantiate(subject);
    subject.Add<ClipPlayer>();
    // Collected before the loop below, which disables the views outside the chosen node.
    const auto shown = (cell.node.empty() ? subject : subject.Descendant(cell.node)).GetAllInChildren<MeshView>();
    for (MeshView* view : subject.GetAllInChildren<MeshView>()) {
        view->SetEnabled(std::ranges::count(shown, view) > 0);
        if (options.far && view->farMesh) view->mesh = view->farMesh;
        // Cleared only after the line above has had its chance to use it, so the chosen mesh is
        // the only one left to draw at any distance.
        view->farMesh = nullptr;
    }

    Object& eye = root.AddChild("Camera");
    eye.Add<Camera>().fieldOfView = 40;
    // Returns before the turn and the framing, so yaw and distance have no effect in this mode.
    if (options.firstPerson) {
        subject.Add<FirstPerson>();
        return AddStage(root, options, -1.5f);
    }
    // The half turn makes yaw 0 face the camera; the default of 25 gives 205. It has to precede
    // BoundsOf.
    subject.SetLocalEuler({0, 180 + cell.yaw, 0});
    const Bounds bounds = BoundsOf(shown);
    eye.SetLocalEuler({options.distance > 0 ? 1 : 10, 0, 0});
    // Extents of (1, 2, 2) have length 3 and give a distance of 8.7. Fitted cells therefore hide
    // differences in size between models, while a fixed --distance keeps them comparable.
    const float distance = options.distance > 0 ? options.distance : glm::length(bounds.extents) * 2.9f;
    // Backing away along the view direction keeps the centre of the bounds mid-picture, so the
    // camera's tilt must be set first.
    eye.SetPosition(bounds.center - eye.forward() * distance);
    AddStage(root, options, bounds.min().y);
}

ImagePtr DrawCell(HeadlessHost& host, const Options& options, const Cell& cell) {
    Object& root = Scenes::CurrentRoot().AddChild("Cell", [&](Object& object) { Build(object, options, cell); });
    if (!cell.clip.empty()) {
        const ClipPtr clip = Model::Load(cell.model).FindClip(cell.clip);
        if (!clip) throw FatalError(cell.model + " has no clip " + cell.clip);
        root.GetInChildren<ClipPlayer>()->Play(clip);
        // The moment is a fraction of the clip: length 2 at 0.25 steps by 0.5. Without a clip
        // nothing is stepped and the moment changes only the printed line.
        Engine::Step(clip->length * cell.moment);
    }
    ImagePtr picture = host.Screenshot();
    // Hidden after the screenshot, since the cell stays under the scene root and would otherwise
    // show up in the next picture.
    root.SetActive(false);
    fmt::print("{} {} {} at {}, yaw {}: {} triangles with the stage\n", cell.model, cell.node, cell.clip, cell.moment,
               cell.yaw, Graphics::statistics.triangles);
    return picture;
}

void DrawSheet(const Options& options) {
    const auto [width, height] = options.cell;
    const std::string folder = std::filesystem::temp_directory_path() / "duskhold-sheet";
    HeadlessHost host({.dataDir = folder, .width = width, .height = height, .logFile = Log::FileIn(folder)});
    const std::vector<Cell> cells = ListCells(options);
    // Capped so that three cells with four columns make a sheet three wide, without an empty
    // column.
    const size_t columns = std::min<size_t>(cells.size(), options.columns);
    // Rounds up: 10 cells in 4 columns need 3 rows. Places left over in the last row keep the zero
    // bytes the sheet starts with.
    const size_t rows = (cells.size() + columns - 1) / columns;
    const size_t stride = size_t(width) * 4;

    std::vector<uint8_t> sheet(columns * stride * rows * height);
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<uint8_t> pixels = DrawCell(host, options, cells[i])->Pixels();
        for (int y = 0; y < height; ++y) {
            std::copy_n(&pixels[y * stride], stride,
                        &sheet[((i / columns * height + y) * columns + i % columns) * stride]);
        }
    }
    Image::FromPixels(int(columns) * width, int(rows) * height, std::move(sheet))->SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws a contact sheet of models with the game's renderer. Lists are separated by commas.");
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("models", options.models, "glTF binaries")->required()->check(CLI::ExistingFile);
    app.add_option("--nodes", options.nodes, "Show each of these nodes alone, as for a kit")->delimiter(',');
    app.add_option("--clips", options.clips, "Clips to pose")->delimiter(',');
    app.add_option("--at", options.moments, "Moments of each clip, from 0 to 1")->delimiter(',');
    app.add_option("--yaws", options.yaws, "Degrees to turn the model; at 0 it faces the camera")->delimiter(',');
    app.add_option("--light", options.light, "The atmosphere")->check(CLI::IsMember(kLights));
    app.add_option("--cell", options.cell, "Width and height of a cell")->delimiter(',')->check(CLI::Range(16, 4096));
    app.add_option("--columns", options.columns, "Cells to a row")->check(CLI::Range(1, 64));
    app.add_option("--distance", options.distance, "Metres from the camera; by default the model fills the cell");
    app.add_flag("--far", options.far, "Show the far versions");
    app.add_flag("--first-person", options.firstPerson, "Show a gun as the player sees it");
    CLI11_PARSE(app, argc, argv);

    for (std::string& model : options.models) model = std::filesystem::absolute(model);
    if (options.cell[0] == 0) options.cell = options.firstPerson ? std::array{640, 360} : std::array{400, 400};
    // Aims at a sheet up to 1920 pixels wide: 4 columns of 400 or 3 of 640. A wider cell divides
    // to 0, hence the minimum of 1.
    if (options.columns == 0) options.columns = std::max(1920 / options.cell[0], 1);
    DrawSheet(options);
    return 0;
} catch (const std::exception& error) {
    Log::Warning(std::string("duskhold-sheet: ") + error.what());
    return 1;
}
