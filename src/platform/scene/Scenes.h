#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

enum class LoadMode { alone, additive };

struct SceneLoad {
    bool isDone = false;
};

class Scenes {
public:
    // The builder is given the scene's root: its children are the scene's top objects.
    static void Register(const std::string& name, Builder build);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    // At the beginning of the next frame. An error if there is no such scene. Of several loads alone the last one wins.
    // A scene that asks for another while it wakes is dropped there: nothing more of it wakes or starts.
    static void Load(const std::string& name, LoadMode mode = LoadMode::alone);
    // The same, after one more frame has been shown.
    static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::alone);
    static bool IsLoading();

    // The current scene is the one last loaded alone, unless another is chosen. New objects go there.
    static const std::string& CurrentName();
    static Object& CurrentRoot();
    static void SetCurrent(const std::string& name);
    // How many scenes have been loaded alone so far.
    static int Generation();

    static void KeepAcrossScenes(Object& object);

    // One for each loaded scene, then one for the kept objects.
    static std::vector<Object*> Roots();
    // The first shown object of that name at any depth, or none.
    static Object* Find(std::string_view name);
    // Those on shown objects, in hierarchy order. These walk every object: not for each frame.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const Object* root : Roots()) {
            for (T* found : root->GetAllInChildren<T>()) {
                if (found->object().activeInHierarchy()) all.push_back(found);
            }
        }
        return all;
    }
    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    // For the frame loop and the hosts.
    static void RunDueLoads();
    static void UnloadEverything();

private:
    static Object* NewRoot(const std::string& name);
    static void Open(const std::string& name, LoadMode mode);
    static void UnloadScenes();
};

}  // namespace dusk
