#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Fonts.h"

namespace dusk {

// One texture of the glyphs drawn so far, each rasterised at the size it has on screen. Needs the GL context.
class GlyphAtlas {
public:
    static constexpr int kShiftSteps = 3;  // positions within a pixel

    struct Request {
        fonts::Glyph glyph;
        int pixelsPerEm;
        int shiftStep;
        int outlineQuarters;  // quarter pixels
    };

    struct Entry {
        Rect pixels;  // from the pen
        Rect uv;      // v grows downward, so its height is negative
    };

    GlyphAtlas();

    // Null when the atlas is full. A new glyph reaches the texture with `Upload`.
    const Entry* Find(const Request& request);
    // Once a frame, just before the letters are drawn: a CPU rasteriser makes each change to a texture wait until
    // what was drawn before it is finished.
    void Upload();
    void Clear();
    unsigned texture() const { return texture_; }

private:
    unsigned texture_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<std::pair<glm::ivec2, fonts::Bitmap>> pending_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace dusk
