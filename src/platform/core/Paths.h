#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace dusk {

class Paths {
public:
    // Where saves and preferences live.
    static const std::string& DataDir();
    // Makes the folder if need be. A FatalError if it cannot be written to.
    static void SetDataDir(const std::string& folder);

    // The full path of a file or folder under assets/. A FatalError if it is missing.
    static std::string Asset(std::string_view relative);
    static bool HasAsset(std::string_view relative);
};

// Both raise a FatalError that names the file.
nlohmann::json ReadJsonFile(const std::string& path);
nlohmann::json ReadJsonAsset(std::string_view relative);

}  // namespace dusk
