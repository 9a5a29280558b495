#pragma once

#include <optional>

#include "platform/render/Environment.h"
#include "platform/render/Lens.h"
#include "platform/render/gl/Gl.h"

namespace dusk::gl {

// A dome behind everything. Its gradient and clouds are painted once for each atmosphere.
class Sky {
public:
    Sky();
    void Draw(const Atmosphere& atmosphere, const Lens& lens);

private:
    Program program_;
    Geometry dome_;
    size_t indexCount_ = 0;
    std::optional<Atmosphere> painted_;
    std::optional<Picture> picture_;
};

}  // namespace dusk::gl
