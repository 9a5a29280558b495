/*
 * Queues requests for scenes and opens them when their frame has come. A scene is a root object
 * filled by its registered builder; the roots stand in one list whose first entry is the current
 * scene, while kept objects live under a separate root that loading leaves alone. A load alone
 * drops the waiting requests at once and unloads the earlier scenes when it opens; an additive one
 * appends its root.
 */
#include "platform/scene/Scenes.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace dusk {
namespace {

struct Request {
    std::string name;
    LoadMode mode;
    // Asked for in frame 10, Load is due in frame 11 and LoadAsync in frame 12.
    std::int64_t dueFrame;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

std::map<std::string, Builder> builders;
std::vector<Request> requests;
std::vector<Object*> loaded;  // owned; the first is the current scene
Object* kept = nullptr;       // owned
Object* opening = nullptr;
int generation = 0;

std::shared_ptr<SceneLoad> Ask(const std::string& name, LoadMode mode, int frames) {
    if (!builders.contains(name)) throw std::invalid_argument("there is no scene " + name);
    if (mode == LoadMode::alone) {
        requests.clear();
        // The scene being opened is switched off, so its components that have not woken yet stay
        // asleep.
        if (opening) opening->SetActive(false);
    }
    return requests.emplace_back(Request{name, mode, Time::FrameCount() + frames}).load;
}

// A hidden child is skipped with everything below it, even if something there has the name.
Object* FindShown(const Object& parent, std::string_view name) {
    for (Object* child : parent.children()) {
        if (!child->activeSelf()) continue;
        if (Object* found = child->name == name ? child : FindShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(const std::string& name, Builder build) { builders[name] = std::move(build); }

bool Scenes::Exists(const std::string& name) { return builders.contains(name); }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& [name, build] : builders) names.push_back(name);
    return names;
}

void Scenes::Load(const std::string& name, LoadMode mode) { Ask(name, mode, 1); }

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    return Ask(name, mode, 2);
}

bool Scenes::IsLoading() { return !requests.empty(); }

const std::string& Scenes::CurrentName() { return CurrentRoot().name; }

Object& Scenes::CurrentRoot() {
    // Makes an unnamed scene on demand, so objects can be created before any scene is loaded.
    if (loaded.empty()) loaded.push_back(NewRoot(""));
    return *loaded.front();
}

void Scenes::SetCurrent(const std::string& name) {
    const auto found = std::ranges::find(loaded, name, &Object::name);
    if (found == loaded.end()) throw std::invalid_argument("the scene " + name + " is not loaded");
    // Brings the scene to the front and keeps the order of the others: A B C with C chosen gives C
    // A B.
    std::rotate(loaded.begin(), found, found + 1);
}

int Scenes::Generation() { return generation; }

void Scenes::KeepAcrossScenes(Object& object) {
    // This root is not in the loaded list, so UnloadScenes passes it by.
    if (!kept) kept = NewRoot("");
    object.SetParent(kept);
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> roots = loaded;
    if (kept) roots.push_back(kept);
    return roots;
}

Object* Scenes::Find(std::string_view name) {
    for (const Object* root : Roots()) {
        if (Object* found = FindShown(*root, name)) return found;
    }
    return nullptr;
}

Object* Scenes::NewRoot(const std::string& name) {
    auto* root = new Object(name);
    // Set directly, without a Refresh, since the root has no components or children yet.
    root->isSceneRoot_ = root->activeInHierarchy_ = true;
    return root;
}

void Scenes::RunDueLoads() {
    while (!requests.empty() && requests.front().dueFrame <= Time::FrameCount()) {
        // Copied and removed before opening, because a builder or a Wake may ask for another scene
        // and so change the queue.
        const Request request = requests.front();
        requests.erase(requests.begin());
        Open(request.name, request.mode);
        request.load->isDone = true;
    }
}

void Scenes::Open(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::alone) {
        // Emptying the list first makes the new root its first entry, and so the current scene.
        UnloadScenes();
        ++generation;
    }
    opening = loaded.emplace_back(NewRoot(name));
    try {
        Lifecycle::Build(*opening, builders.at(name));
    } catch (const std::exception& error) {
        // If the builder fails, its root stays in the list, dormant, and the program goes on.
        Log::Uncaught("the scene " + name, error);
    }
    opening = nullptr;
}

void Scenes::UnloadScenes() {
    // Everything is switched off before anything goes, so that no Disable meets a destroyed neighbour.
    for (Object* root : std::vector(loaded)) root->SetActive(false);
    // From the back, so the current scene goes last and CurrentRoot still has a root to give
    // during the Destroy calls.
    while (!loaded.empty()) {
        Object* root = loaded.back();
        Lifecycle::DestroyNow(*root);
        std::erase(loaded, root);
    }
}

void Scenes::UnloadEverything() {
    UnloadScenes();
    // Kept objects go after the scenes, whose Destroy calls may still need them.
    if (kept) Lifecycle::DestroyNow(*kept);
    kept = nullptr;
    requests.clear();
}

}  // namespace dusk
