#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file access. Contents are raw bytes; a failure throws std::system_error naming the file.
namespace dusk::Files {

// None when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file atomically: after a failure, a kill or a power cut it holds either the old or the new content.
void Write(const std::filesystem::path& path, std::string_view content);

// Deleting a file that does not exist is not an error.
void Delete(const std::filesystem::path& path);

}  // namespace dusk::Files
