/*
 * Reads and writes single settings in a JSON file without keeping any state in memory. Getters
 * parse the whole file through Load; Set loads it, changes one entry and writes it all back, so a
 * file that Load refuses is never overwritten.
 */
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Paths.h"
#include "platform/storage/Files.h"

namespace dusk::Preferences {
namespace {

using nlohmann::json;

std::filesystem::path FilePath() { return std::filesystem::path(Paths::DataDir()) / "preferences.json"; }

json Load() {
    const std::optional<std::string> text = Files::Read(FilePath());
    if (!text) return json::object();

    // With exceptions off, bad text yields a discarded value, which is no object and so fails the
    // check below.
    json entries = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto isNested = [](const json& value) { return value.is_structured(); };
    if (!entries.is_object() || std::any_of(entries.begin(), entries.end(), isNested)) {
        throw std::runtime_error(FilePath().string() + " is not a flat JSON object");
    }
    return entries;
}

void Set(const std::string& key, const json& value) {
    json entries = Load();
    entries[key] = value;
    Files::Write(FilePath(), entries.dump(2) + "\n");
}

}  // namespace

bool HasKey(const std::string& key) { return Load().contains(key); }

std::string GetString(const std::string& key, const std::string& fallback) {
    // On this temporary object, a missing key gives null, which is not a string and leads to the
    // fallback.
    const json value = Load()[key];
    return value.is_string() ? value.get<std::string>() : fallback;
}

int GetInt(const std::string& key, int fallback) {
    const json value = Load()[key];
    if (!value.is_number_integer()) return fallback;
    // A double holds every int exactly, so clamping there is exact: 3000000000 comes back as
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value.get<double>(), INT_MIN, INT_MAX));
}

void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SetInt(const std::string& key, int value) { Set(key, value); }

}  // namespace dusk::Preferences
