/*
 * Holds one JSON tree, read from the assets at first use, that overrides are merged into and
 * lookups read from. Load checks the user's file against the tree before merging, so a rejected
 * file changes nothing. Merge itself checks no types.
 */
#include "platform/core/Settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

Json& All() {
    static Json settings = ReadJsonAsset("settings.json");
    return settings;
}

void CheckTypes(const Json& given, const Json& expected, const std::string& name) {
    // Integers and fractions are both "number", so either may replace the other.
    if (std::string_view(given.type_name()) != expected.type_name()) {
        throw FatalError(fmt::format("{} must be a JSON {}", name, expected.type_name()));
    }
    if (!given.is_object()) return;
    for (const auto& [key, value] : given.items()) {
        // Keys the defaults lack pass unchecked.
        if (expected.contains(key)) CheckTypes(value, expected[key], fmt::format("{}: {}", name, key));
    }
}

}  // namespace

void Settings::Load(const std::string& overridesFile) {
    const Json& defaults = All();
    if (overridesFile.empty()) return;
    const Json overrides = ReadJsonFile(overridesFile);
    CheckTypes(overrides, defaults, overridesFile);
    Merge(overrides);
}

void Settings::Merge(const Json& overrides) { All().merge_patch(overrides); }

const Json& Settings::Value(std::string_view name) {
    // "saveTable.iv" becomes the pointer "/saveTable/iv".
    const Json::json_pointer pointer("/" + ReplaceAll(std::string(name), ".", "/"));
    // Checked first, because indexing a tree that is not const would add a missing key as null.
    if (!All().contains(pointer)) throw FatalError(fmt::format("the settings have no {}", name));
    return All()[pointer];
}

std::string Settings::Text(std::string_view name) { return Value(name).get<std::string>(); }

}  // namespace dusk
