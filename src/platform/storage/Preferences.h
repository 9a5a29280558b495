#pragma once

#include <string>

// Texts and integers by key, kept as one flat JSON object in preferences.json of the data folder. Each call goes to
// the file, so none belongs in per-frame code. While the file does not parse, every call throws and leaves it as it is.
namespace dusk::Preferences {

bool HasKey(const std::string& key);

// The fallback also stands in for a value of the other type.
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);

}  // namespace dusk::Preferences
