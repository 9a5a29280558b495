#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Typeface.h"

// The system's fonts, opened on first use.
namespace dusk::fonts {

// Measures are in ems and free of hinting, so a text wraps the same way on every screen.
struct Glyph {
    uint16_t font = 0;
    uint16_t index = 0;  // 0 when no font has the character
    float advance = 0;
    float scale = 1;  // evens out the apparent size of a fallback font
};

struct Bitmap {
    int left = 0;    // pixels from the pen to the first column
    int bottom = 0;  // pixels from the baseline up to the last row
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // top row first
};

const Glyph& Find(Typeface typeface, char32_t character);

// `shift` moves the shape right by a fraction of a pixel; `outline` thickens it by that many pixels all round.
Bitmap Rasterise(const Glyph& glyph, int pixelsPerEm, float shift, float outline);

}  // namespace dusk::fonts
