#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/TextStyle.h"

namespace dusk {

// A text broken into lines and placed in a box whose bottom left corner is (0, 0).
struct TextLayout {
    struct Letter {
        fonts::Glyph glyph;
        Vec2 pen;  // on the baseline
    };

    std::vector<Letter> letters;  // blanks left out
    float fontSize = 0;           // after any shrinking
    Vec2 extent{0, 0};
    Vec2 end{0, 0};  // the pen after the last character
    int lineCount = 0;
    bool overflows = false;
    bool lacksGlyph = false;
};

// Bytes that are not UTF-8 show as the replacement character.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace dusk
