#pragma once

#include <cstdint>
#include <unordered_map>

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

    // Null when the atlas is full.
    const Entry* Find(const Request& request);
    void Clear();
    unsigned texture() const { return texture_; }

private:
    unsigned texture_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace dusk
