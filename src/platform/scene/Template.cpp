/*
 * Builds objects from named recipes. The Instantiate overloads end in the private one, which
 * builds a child, places it, then lets it take over the prototype's components if there is a
 * prototype. Templates keeps registered recipes in one map, keyed by full path.
 */
#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>

#include "platform/scene/Scenes.h"

namespace dusk {
namespace {

std::map<std::string, TemplatePtr> registered;

}  // namespace

TemplatePtr Template::Make(std::string name, Builder build) {
    return std::make_shared<Template>(std::move(name), std::move(build));
}

Object& Template::prototype() const {
    if (!prototype_) {
        auto built = Object::CreateInert(name_);
        build_(*built);
        // Stored only once the builder has finished, so a builder that throws leaves no half-built
        // prototype behind.
        prototype_ = std::move(built);
    }
    return *prototype_;
}

Object& Template::Instantiate(Object* parent) const {
    return Instantiate(parent, [](Object&) {});
}

Object& Template::Instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent) const {
    return Instantiate(parent, [&](Object& instance) {
        instance.SetPosition(worldPosition);
        instance.SetRotation(worldRotation);
    });
}

Object& Template::Instantiate(Object* parent, const Builder& place) const {
    return (parent ? *parent : Scenes::CurrentRoot()).AddChild(name_, [&](Object& instance) {
        build_(instance);
        place(instance);
        if (!prototype_) return;
        // Components pair up by index, which relies on the same builder having made both lists;
        // at() throws if the instance has more.
        for (size_t i = 0; i < instance.components().size(); ++i) {
            instance.components()[i]->TakeOver(*prototype_->components().at(i));
        }
    });
}

TemplatePtr Templates::Register(const std::string& path, Builder build) {
    // "ui/rows/Score" is named "Score"; without a slash, npos + 1 wraps to 0 and the whole path is
    // the name. Registering a path again replaces its template, while earlier holders keep theirs.
    return registered[path] = Template::Make(path.substr(path.rfind('/') + 1), std::move(build));
}

TemplatePtr Templates::Find(const std::string& path) {
    const auto found = registered.find(path);
    return found == registered.end() ? nullptr : found->second;
}

TemplatePtr Templates::Load(const std::string& path) {
    TemplatePtr found = Find(path);
    if (!found) throw std::invalid_argument("there is no template " + path);
    return found;
}

}  // namespace dusk
