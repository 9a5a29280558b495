/*
 * Turns the "scenery" lists of a map file into the slabs, props, colliders, lamps and plumes of a
 * MapLayout. ReadScenery gathers the entries of all sections, moves the ground to the front and
 * passes each to SceneryReader::Read, which picks a method by the entry's first word and takes an
 * unknown word as a prop's name. Props come from kits, whose notes are read once and kept, and
 * Place copies a prop's colliders, lamps and plumes from there into the map. Heights default to
 * the floors read so far, so the order of entries matters.
 */
#include "content/maps/SceneryReader.h"

#include <nlohmann/json.hpp>

#include "content/maps/LayoutEntry.h"
#include "content/maps/MapLayout.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"

namespace dusk {
namespace {

using Kind = MapCollider::Kind;

// The most that one stair rises. The number of stairs is rounded up to keep to it.
constexpr float kStairHeight = 0.18f;

// What a kit's description says of one prop, in the prop's own space.
struct PropNotes {
    // Kept with each prop, because props are looked up by name alone and the layout must say which
    // kit's model has them.
    std::string kit;
    // The length that the prop takes up in a row at scale 1.
    float width = 0;
    MapLayout contents;  // only its colliders, lamps and plumes
};

using KitNotes = std::map<std::string, PropNotes>;

// The stretch of ground from (x0, z0) to (x1, z1).
struct Stretch {
    Vec3 from, to;

    float length() const { return glm::distance(from, to); }
    float yaw() const { return YawOf(to - from); }
    // The distance is measured from the first point and is not held to the stretch's length.
    Vec3 At(float distance) const { return from + Normalized(to - from) * distance; }
};

Stretch ReadStretch(const LayoutEntry& entry, size_t first) {
    Stretch stretch{{entry.At(first).Number(), 0, entry.At(first + 1).Number()},
                    {entry.At(first + 2).Number(), 0, entry.At(first + 3).Number()}};
    // Without a length there is no direction, which yaw() and At() need.
    if (stretch.length() == 0) entry.Fail("its two points are the same");
    return stretch;
}

MapBox ReadBox(const LayoutEntry& entry, size_t first, float bottom, float top) {
    const auto [from, to] = ReadStretch(entry, first);
    // Any two opposite corners will do: (4, 1) and (0, 3) give a box 4 by 2 with its centre at (2,
    // 2).
    const Vec3 size = glm::abs(to - from) + kUp * (top - bottom);
    // The two points may differ and still share an x or a z, which leaves the box flat.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) entry.Fail("it has no width, depth or height");
    return {(from + to + kUp * (top + bottom)) * 0.5f, size, {}};
}

// These two read [..., x, y, z, options], in a layout and in a kit's description alike.
MapLamp ReadLamp(const LayoutEntry& entry, size_t first) {
    // `first` is 0 in a kit's description and 1 in a layout, where the word "lamp" comes before
    // the numbers.
    const LayoutEntry options = entry.OptionsAfter(first + 3, {"color", "range", "power", "halo", "beam"});
    return {entry.Triple(first),
            options.ColourOr("color", Rgb(0xFFC880)),
            options.PositiveOr("range", 10),
            options.NumberOr("power", 1.5f),
            options.NumberOr("halo", 0),
            options.NumberOr("beam", 0)};
}

MapPlume ReadPlume(const LayoutEntry& entry, size_t first) {
    return {entry.Triple(first), entry.OptionsAfter(first + 3, {"size"}).PositiveOr("size", 1)};
}

PropNotes ReadPropNotes(const std::string& kit, const LayoutEntry& entry) {
    // A list that is left out counts as empty, so a prop names only what it has.
    const auto listed = [&](const char* key) {
        const auto list = entry.Find(key);
        return list ? list->Items() : std::vector<LayoutEntry>{};
    };
    PropNotes notes{kit, entry.Get("width").Number(), {}};
    for (const auto& [key, kind] : {std::pair{"solids", Kind::solid}, {"fences", Kind::fence}}) {
        for (const LayoutEntry& box : listed(key)) {
            // A box is written as x, y, z, its three sizes and a yaw, with y at its foot. Half the
            // height is added to reach the centre: a foot at 0 and a height of 2 give 1.
            const Vec3 size = box.Triple(3);
            const Vec3 center = box.Triple(0) + kUp * size.y * 0.5f;
            notes.contents.colliders.push_back({{center, size, AroundAxis(kUp, box.At(6).Number())}, kind});
        }
    }
    for (const LayoutEntry& lamp : listed("lamps")) notes.contents.lamps.push_back(ReadLamp(lamp, 0));
    for (const LayoutEntry& fire : listed("fires")) notes.contents.fires.push_back(ReadPlume(fire, 0));
    for (const LayoutEntry& smoke : listed("smokes")) notes.contents.smokes.push_back(ReadPlume(smoke, 0));
    return notes;
}

const KitNotes& NotesOfKit(const std::string& kit) {
    // SceneryReader keeps pointers to these notes while further kits are read, which a std::map
    // allows because its elements never move.
    static std::map<std::string, KitNotes> kits;
    if (!kits.contains(kit)) {
        const std::string file = "models/kits/" + kit + ".json";
        const nlohmann::json document = ReadJsonAsset(file);
        KitNotes notes;
        for (const auto& [name, entry] : LayoutEntry(document, file).Members()) notes[name] = ReadPropNotes(kit, entry);
        // Stored only when the whole kit has been read, so a failure leaves no half-filled entry
        // behind.
        kits[kit] = std::move(notes);
    }
    return kits[kit];
}

// Gives the name back only if its picture exists, so a misspelt surface is reported with its place
// in the file.
std::string ReadSurface(const LayoutEntry& entry) {
    if (!Paths::HasAsset("images/surfaces/" + entry.Text() + ".png")) {
        entry.Fail("there is no surface \"" + entry.Text() + "\"");
    }
    return entry.Text();
}

// How a prop is set down.
struct Pose {
    Vec3 position;
    // Pitch, yaw and roll, in degrees.
    Vec3 euler;
    Vec3 scale{1};
    Color tint{1};
    bool isDecor = false;
};

class SceneryReader {
public:
    SceneryReader(const LayoutEntry& kits, MapLayout& layout) : layout_(layout) {
        for (const LayoutEntry& kit : kits.Items()) {
            if (!Paths::HasAsset("models/kits/" + kit.Text() + ".json")) kit.Fail("there is no such kit");
            kits_.push_back(&NotesOfKit(kit.Text()));
        }
        // Added last, so that a map's own kits win if both have a prop of the same name.
        kits_.push_back(&NotesOfKit("common"));
    }

    // Has to cover every kind that adds a floor collider, because GroundAt sees only the floors
    // already read.
    static bool IsGround(const LayoutEntry& entry) {
        const std::string kind = entry.At(0).Text();
        return kind == "floor" || kind == "ramp" || kind == "stairs";
    }

    void Read(const LayoutEntry& entry) {
        using Reader = void (SceneryReader::*)(const LayoutEntry&);
        static const std::map<std::string, Reader> readers = {
            {"floor", &SceneryReader::Floor},     {"ramp", &SceneryReader::Slope},
            {"stairs", &SceneryReader::Slope},    {"wall", &SceneryReader::Wall},
            {"box", &SceneryReader::Box},         {"ceiling", &SceneryReader::Ceiling},
            {"stripe", &SceneryReader::Stripe},   {"row", &SceneryReader::Row},
            {"scatter", &SceneryReader::Scatter}, {"keep_out", &SceneryReader::KeepOut},
            {"lamp", &SceneryReader::Lamp},       {"fire", &SceneryReader::Fire},
            {"smoke", &SceneryReader::Smoke}};
        // A word that is not in the table goes to Prop, so a misspelt kind is reported as a
        // missing prop. It also means that a prop named like a kind cannot be placed by itself.
        const auto found = readers.find(entry.At(0).Text());
        (this->*(found != readers.end() ? found->second : &SceneryReader::Prop))(entry);
    }

private:
    void Floor(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(6, {"y", "depth", "side", "tint"});
        const float y = options.NumberOr("y", 0);
        // Without a depth, a raised floor reaches down to 0.2 below ground: y = 1 gives a slab
        // from -0.2 to 1. A sunken one is just 0.2 thick: y = -1 gives -1.2 to -1.
        const MapBox box = ReadBox(entry, 2, y - options.PositiveOr("depth", std::max(y, 0.0f) + 0.2f), y);
        AddSlab(box, entry, options);
        layout_.colliders.push_back({box, Kind::floor});
    }

    // Stairs are walked as the ramp through their treads.
    void Slope(const LayoutEntry& entry) {
        constexpr float kThickness = 0.3f;
        const LayoutEntry options = entry.OptionsAfter(9, {"side", "tint"});
        const Stretch run = ReadStretch(entry, 2);
        const float width = entry.At(6).Positive();
        // The last two values are the heights at the first and second point, so a slope may run up
        // or down.
        const Stretch slope{run.from + kUp * entry.At(7).Number(), run.to + kUp * entry.At(8).Number()};
        const Quat tilt = LookingAlong(slope.to - slope.from);
        // The line joins the two ends on the surface that is walked on. Going down half the
        // thickness along the tilted up axis puts the top face there and not the middle.
        const Vec3 center = slope.At(slope.length() / 2) - tilt * kUp * kThickness * 0.5f;
        const MapBox ramp{center, {width, kThickness, slope.length()}, tilt};
        layout_.colliders.push_back({ramp, Kind::floor});
        if (entry.At(0).Text() == "ramp") return AddSlab(ramp, entry, options);

        const float bottom = std::min(slope.from.y, slope.to.y);
        // A rise of 1 gives 1 / 0.18 = 5.6, rounded up to 6 stairs of about 0.167 each.
        const float steps = std::ceil(std::abs(slope.to.y - slope.from.y) / kStairHeight);
        for (int step = 0; step < int(steps); ++step) {
            // Taken at the middle of each stair, so that the ramp cuts through the treads: with 6
            // stairs from 0 to 1 the first tread is at 0.083 and the last at 0.917.
            const Vec3 tread = glm::mix(slope.from, slope.to, (float(step) + 0.5f) / steps);
            // Each stair is a block from the lower end's height up to its tread. Its depth comes
            // from the level run, not from the longer slope.
            const Vec3 size(width, tread.y - bottom, run.length() / steps);
            AddSlab({tread - kUp * size.y * 0.5f, size, AroundAxis(kUp, run.yaw())}, entry, options);
        }
    }

    void Wall(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(7, {"y", "thick", "doors", "band", "tint"});
        const Stretch run = ReadStretch(entry, 2);
        const float foot = options.NumberOr("y", 0);
        const float height = entry.At(6).Positive();
        const float thickness = options.PositiveOr("thick", 0.3f);
        const auto band = options.Find("band");

        // Builds the wall between two distances along it, from `bottom` up to the full height.
        // Beside a door `bottom` is 0, over a door it is the door's height.
        const auto addPiece = [&](float start, float end, float bottom) {
            // `extra` makes the box thicker and longer by the same amount, half of it on each
            // side.
            const auto boxUpTo = [&](float top, float extra) {
                return MapBox{run.At((start + end) / 2) + kUp * (foot + (bottom + top) / 2),
                              {thickness + extra, top - bottom, end - start + extra},
                              AroundAxis(kUp, run.yaw())};
            };
            // Nothing is left to build before a door at the wall's very start, or over one as tall
            // as the wall.
            if (end <= start || bottom >= height) return;
            AddSolidSlab(boxUpTo(height, 0), entry, options);
            // Pieces over a door do not start at the foot and so get no band.
            if (!band || bottom > 0) return;
            const std::string surface = ReadSurface(band->At(0));
            // The extra 0.05 makes the band stand out 0.025 from each face, so that the two
            // surfaces do not flicker through each other. It needs no collider, as the wall behind
            // has one.
            layout_.slabs.push_back({boxUpTo(band->At(1).Positive(), 0.05f), surface, surface, band->At(2).Colour()});
        };
        float done = 0;
        const auto doors = options.Find("doors");
        for (const LayoutEntry& door : doors ? doors->Items() : std::vector<LayoutEntry>{}) {
            // A door is its middle, width and height, measured along the wall from the first
            // point: a middle of 3 and a width of 2 leave a gap from 2 to 4.
            const float start = door.At(0).Number() - door.At(1).Positive() / 2;
            const float end = start + door.At(1).Positive();
            // `done` is where the last door ended, so this catches overlapping doors as well as
            // unsorted ones.
            if (start < done || end > run.length()) door.Fail("doors must lie within their wall, in order");
            addPiece(done, start, 0);
            addPiece(start, end, door.At(2).Positive());
            done = end;
        }
        // The rest after the last door, or the whole wall if it has none.
        addPiece(done, run.length(), 0);
    }

    void Box(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(8, {"side", "tint"});
        AddSolidSlab(ReadBox(entry, 2, entry.At(6).Number(), entry.At(7).Number()), entry, options);
    }

    void Ceiling(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(7, {"side", "tint"});
        // The height given is that of the underside, and the slab lies 0.3 thick above it.
        AddSolidSlab(ReadBox(entry, 2, entry.At(6).Number(), entry.At(6).Number() + 0.3f), entry, options);
    }

    void Stripe(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(5, {"width", "dash", "gap", "tint"});
        const Stretch run = ReadStretch(entry, 1);
        const float dash = options.PositiveOr("dash", 2);
        const float period = dash + options.PositiveOr("gap", 0);
        // On a length of 4, a dash of 2 and a gap of 1 give dashes from 0 to 2 and from 3 to 4,
        // the last one cut short. Without a gap they touch and make an unbroken line.
        for (int i = 0; float(i) * period < run.length(); ++i) {
            const float length = std::min(dash, run.length() - float(i) * period);
            Pose pose = PoseAt(run.At(float(i) * period + length / 2), run.yaw(), options);
            // Width and length are set as scales, so they come out true only if the "line" prop
            // measures 1 by 1.
            pose.scale = {options.PositiveOr("width", 0.16f), 1, length};
            Place("line", entry, pose);
        }
    }

    void Row(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(6, {"step", "turn", "jitter", "y", "scale", "tint", "decor"});
        const Stretch run = ReadStretch(entry, 2);
        const std::vector<LayoutEntry> names = Names(entry.At(1));
        // The player is at the origin, so -run.from points from the row's start to him, and the
        // sign of the cross product tells his side. The quarter turn below follows it, so the
        // props face the same way whichever end the row is written from.
        const bool playerIsOnTheRight = glm::cross(run.to - run.from, -run.from).y >= 0;
        const float yaw = run.yaw() + (playerIsOnTheRight ? -90.0f : 90.0f) + options.NumberOr("turn", 0);
        // 0 stands for no step, and the props are then set side by side by their widths. The file
        // itself cannot say 0, as Positive() refuses it.
        const float step = options.PositiveOr("step", 0);

        float done = 0;
        // With a step, a prop may stand on the end itself, and 0.01 allows for rounding: a length
        // of 6 and a step of 2 give four props, at 0, 2, 4 and 6. By width, the last may reach
        // past the end: a length of 5 and a width of 2 give three, up to 6.
        for (size_t i = 0; step > 0 ? done <= run.length() + 0.01f : done < run.length() - 0.01f; ++i) {
            const LayoutEntry& name = names[i % names.size()];
            // A number among the names is a gap of that length, in its turn like a prop.
            if (!name.isText()) {
                done += name.Positive();
                continue;
            }
            // The lower limit makes `done` grow even for a prop with a width of 0, or the loop
            // would not end.
            const float width = std::max(NotesOf(name.Text(), name).width * ReadScale(options).x, 0.1f);
            // The draw is made even without a jitter, so that setting does not change how many
            // draws come before later entries.
            const float jitter = chance_.Float(-1, 1) * options.NumberOr("jitter", 0);
            // By width, a prop is centred in the space it takes up. With a step, it stands on the
            // step itself.
            Place(name.Text(), name, PoseAt(run.At(step > 0 ? done : done + width / 2), yaw + jitter, options));
            done += step > 0 ? step : width;
        }
    }

    void Scatter(const LayoutEntry& entry) {
        const LayoutEntry options = entry.OptionsAfter(7, {"y", "scale", "tint"});
        const std::vector<LayoutEntry> names = Names(entry.At(1));
        const auto [from, to] = ReadStretch(entry, 2);
        const auto count = size_t(entry.At(6).Count());
        for (size_t i = 0; i < count; ++i) {
            const Vec3 spot{chance_.Float(from.x, to.x), 0, chance_.Float(from.z, to.z)};
            Pose pose = PoseAt(spot, chance_.Float(0, 360), options);
            // One factor for all three axes, so the prop keeps its proportions.
            pose.scale *= chance_.Float(0.75f, 1.25f);
            // As decor it adds no colliders, lamps or plumes, so scattered things never stand in
            // anyone's way.
            pose.isDecor = true;
            const LayoutEntry& name = names[i % names.size()];
            Place(name.Text(), name, pose);
        }
    }

    void Prop(const LayoutEntry& entry) {
        const std::string name = entry.At(0).Text();
        // Looked up for the check alone, and before the options, so that an unknown word is
        // reported as such and not as a wrong number of values.
        NotesOf(name, entry);
        const LayoutEntry options = entry.OptionsAfter(4, {"y", "pitch", "roll", "scale", "tint", "decor"});
        Place(name, entry, PoseAt({entry.At(1).Number(), 0, entry.At(2).Number()}, entry.At(3).Number(), options));
    }

    void KeepOut(const LayoutEntry& entry) {
        // Called only to check that there are five values and no settings.
        entry.OptionsAfter(5, {});
        // The height is fixed, from -2 to 3, whatever the floor there.
        layout_.colliders.push_back({ReadBox(entry, 1, -2, 3), Kind::fence});
    }

    void Lamp(const LayoutEntry& entry) { layout_.lamps.push_back(ReadLamp(entry, 1)); }
    void Fire(const LayoutEntry& entry) { layout_.fires.push_back(ReadPlume(entry, 1)); }
    void Smoke(const LayoutEntry& entry) { layout_.smokes.push_back(ReadPlume(entry, 1)); }

    void AddSlab(const MapBox& box, const LayoutEntry& entry, const LayoutEntry& options) {
        // The sides take the entry's main surface unless "side" names another.
        layout_.slabs.push_back({box, ReadSurface(entry.At(1)), ReadSurface(options.Find("side").value_or(entry.At(1))),
                                 options.ColourOr("tint", Color(1))});
    }

    void AddSolidSlab(const MapBox& box, const LayoutEntry& entry, const LayoutEntry& options) {
        AddSlab(box, entry, options);
        // GroundAt passes over solids, so a prop set where a box stands gets the floor's height
        // unless it has its own "y".
        layout_.colliders.push_back({box, Kind::solid});
    }

    static std::vector<LayoutEntry> Names(const LayoutEntry& entry) {
        std::vector<LayoutEntry> names = entry.isText() ? std::vector{entry} : entry.Items();
        if (names.empty()) entry.Fail("expected at least one prop");
        return names;
    }

    static Vec3 ReadScale(const LayoutEntry& options) {
        const auto scale = options.Find("scale");
        // A single number scales all axes alike, a list gives one for each, and a missing scale is
        // 1.
        if (!scale || !scale->isList()) return Vec3(options.PositiveOr("scale", 1));
        return {scale->At(0).Positive(), scale->At(1).Positive(), scale->At(2).Positive()};
    }

    Pose PoseAt(Vec3 spot, float yaw, const LayoutEntry& options) const {
        // A "y" replaces the floor's height and is not added to it. Kinds that do not allow an
        // option never have it here, so its default applies.
        return {.position = {spot.x, options.NumberOr("y", layout_.GroundAt(spot.x, spot.z)), spot.z},
                .euler = {options.NumberOr("pitch", 0), yaw, options.NumberOr("roll", 0)},
                .scale = ReadScale(options),
                .tint = options.ColourOr("tint", Color(1)),
                .isDecor = options.FlagOr("decor", false)};
    }

    const PropNotes& NotesOf(const std::string& name, const LayoutEntry& entry) const {
        // The first kit that has the name wins, in the order in which the map lists them.
        for (const KitNotes* kit : kits_) {
            if (const auto found = kit->find(name); found != kit->end()) return found->second;
        }
        entry.Fail("there is no prop \"" + name + "\" in this map's kits");
    }

    void Place(const std::string& name, const LayoutEntry& entry, const Pose& pose) {
        const PropNotes& notes = NotesOf(name, entry);
        const Quat rotation = FromEuler(pose.euler);
        // Scales, turns and then moves a point from the prop's space into the map: at (5, 0, 3)
        // with scale 2 and no turn, (1, 0, 0) lands on (7, 0, 3).
        const auto placed = [&](Vec3 local) { return pose.position + rotation * (local * pose.scale); };
        layout_.props.push_back(
            {notes.kit, name, Compose(pose.position, rotation, pose.scale), pose.tint, pose.isDecor});
        // Decoration comes and goes with the quality, so it may change neither the fight nor the light.
        if (pose.isDecor) return;

        for (const MapCollider& collider : notes.contents.colliders) {
            const MapBox& box = collider.box;
            // How much the prop's scale lengthens one of the box's own axes. In a box turned by 90
            // degrees, a scale of (2, 1, 1) leaves its right axis at 1 and doubles its forward
            // axis.
            const auto stretch = [&](Vec3 axis) { return glm::length(box.rotation * axis * pose.scale); };
            const Vec3 size = box.size * Vec3(stretch(kRight), stretch(kUp), stretch(kForward));
            layout_.colliders.push_back({{placed(box.center), size, rotation * box.rotation}, collider.kind});
        }
        // A copy, as the kit's notes serve every prop of that name. Only the position follows the
        // pose; range, halo and a plume's size ignore the scale.
        for (MapLamp lamp : notes.contents.lamps) {
            lamp.position = placed(lamp.position);
            layout_.lamps.push_back(lamp);
        }
        for (const MapPlume& fire : notes.contents.fires) layout_.fires.push_back({placed(fire.position), fire.size});
        for (const MapPlume& smoke : notes.contents.smokes)
            layout_.smokes.push_back({placed(smoke.position), smoke.size});
    }

    MapLayout& layout_;
    std::vector<const KitNotes*> kits_;
    RandomStream chance_;
};

}  // namespace

void ReadScenery(const LayoutEntry& file, MapLayout& layout) {
    std::vector<LayoutEntry> entries;
    // The headings only sort the file for its readers. Members come in alphabetical order and not
    // in the file's, which settles which entry is read first within the ground and within the
    // rest.
    for (const auto& [heading, section] : file.Get("scenery").Members()) {
        std::ranges::move(section.Items(), std::back_inserter(entries));
    }
    // The ground comes first, because everything else is stood on it.
    std::stable_partition(entries.begin(), entries.end(), SceneryReader::IsGround);
    SceneryReader reader(file.Get("kits"), layout);
    for (const LayoutEntry& entry : entries) reader.Read(entry);
}

}  // namespace dusk
