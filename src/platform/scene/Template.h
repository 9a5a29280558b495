#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace dusk {

class Template;
using TemplatePtr = std::shared_ptr<const Template>;

// A recipe for an object. Every instance is named after it, and has woken by the time it is returned.
class Template {
public:
    // One that needs no path, such as the row of a list.
    static TemplatePtr Make(std::string name, Builder build);
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    // One inert copy, built when first asked for. Later instances take over its definition (Component::TakeOver).
    Object& prototype() const;

    // At the place the builder gave it, relative to the parent. No parent means the top of the current scene.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent = nullptr) const;

private:
    Object& Instantiate(Object* parent, const Builder& place) const;

    std::string name_;
    Builder build_;
    mutable std::shared_ptr<Object> prototype_;
};

class Templates {
public:
    // The template's name is the last part of the path.
    static TemplatePtr Register(const std::string& path, Builder build);
    // Find gives none for an unknown path, Load an error.
    static TemplatePtr Find(const std::string& path);
    static TemplatePtr Load(const std::string& path);
};

}  // namespace dusk
