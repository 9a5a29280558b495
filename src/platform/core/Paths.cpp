/*
 * Finds the asset folder from the executable's own location, keeps the data folder the host chose,
 * and reads JSON from either. Failures to find, read or parse become a FatalError with the path in
 * it. DataDir is empty until SetDataDir has succeeded.
 */
#include "platform/core/Paths.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

std::string dataDir;

// Beside the executable in a build tree, under share/ when installed.
const fs::path& AssetDir() {
    static const fs::path folder = [] {
        const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = binaries.parent_path() / "share/duskhold/assets";
        // Assets beside the executable win; with neither folder there, that path is the one errors
        // name.
        return !fs::exists(binaries / "assets") && fs::exists(installed) ? installed : binaries / "assets";
    }();
    return folder;
}

}  // namespace

const std::string& Paths::DataDir() { return dataDir; }

void Paths::SetDataDir(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists succeeds even if it is read-only, so access is tested
    // separately.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder, error.message()));
    // Absolute, so a later change of working directory does not move it.
    dataDir = fs::absolute(folder);
}

bool Paths::HasAsset(std::string_view relative) { return fs::exists(AssetDir() / relative); }

std::string Paths::Asset(std::string_view relative) {
    std::string path = AssetDir() / relative;
    if (!HasAsset(relative)) throw FatalError("missing asset " + path);
    return path;
}

nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream file(path);
    // On Linux a directory can open as a stream, so it is ruled out by name.
    if (!file || fs::is_directory(path)) throw FatalError("cannot read " + path);
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed prefix; with no bracket, npos + 1 is 0 and the whole
        // message stays.
        throw FatalError(fmt::format("{} is not valid JSON:{}", path, message.substr(message.find(']') + 1)));
    }
}

nlohmann::json ReadJsonAsset(std::string_view relative) { return ReadJsonFile(Paths::Asset(relative)); }

}  // namespace dusk
