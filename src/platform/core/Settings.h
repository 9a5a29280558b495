#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace dusk {

// Keys, identifiers and addresses: assets/settings.json, with the user's own file merged over it.
class Settings {
public:
    // The file may be empty, for none. A FatalError if it does not parse, or gives a setting another type.
    static void Load(const std::string& overridesFile);
    static void Merge(const nlohmann::json& overrides);

    // By dotted name, as in "saveTable.iv". A FatalError if there is no such setting.
    static const nlohmann::json& Value(std::string_view name);
    static std::string Text(std::string_view name);
};

}  // namespace dusk
