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
    // Decodes those of the repeating textures that are not on the device yet, several at once, and puts them there: a
    // place's first frame has dozens.
    void Prefetch(std::vector<ImagePtr> textures);
    void Sweep();

    const Picture white;
    const Picture glow;
    const Picture blob;
    const Picture streak;
    const Picture beam;  // a cone, its tip at the top

private:
    std::unique_ptr<Picture> MakeRepeating(const Pixels& pixels) const;

    Abilities abilities_;
    WeakCache<Image, Picture> repeating_;
    WeakCache<Image, Picture> sprites_;
};

}  // namespace dusk::gl
