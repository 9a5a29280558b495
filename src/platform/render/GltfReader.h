#pragma once

#include <filesystem>

#include "platform/render/Model.h"

namespace dusk {

// Reads a glTF binary under assets/ and mirrors it along x into game space. Throws std::runtime_error when it is
// damaged.
Model ReadGltf(const std::filesystem::path& file);

}  // namespace dusk
