#pragma once

#include "platform/render/Image.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/WeakCache.h"

namespace dusk::gl {

// The textures on the device, and the few that the renderer paints itself.
class Pictures {
public:
    explicit Pictures(const Abilities& abilities);

    // Both throw, naming the file, when it cannot be decoded.
    const Picture& Repeating(const ImagePtr& texture);  // white for none
    const Picture& Sprite(const ImagePtr& texture);     // the glow for none
    void Sweep();

    const Picture white;
    const Picture glow;
    const Picture blob;
    const Picture streak;
    const Picture beam;  // a cone, its tip at the top

private:
    Abilities abilities_;
    WeakCache<Image, Picture> repeating_;
    WeakCache<Image, Picture> sprites_;
};

}  // namespace dusk::gl
