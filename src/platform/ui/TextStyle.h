#pragma once

#include "platform/ui/Typeface.h"

namespace dusk {

enum class Align { Start, Centre, End };  // left to right, or top to bottom

inline float ShareOf(Align align) { return float(align) / 2; }

// All that decides where the letters of a text go.
struct TextStyle {
    float size = 24;  // the em, in canvas units
    Typeface typeface = Typeface::Body;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    bool wrap = true;
    float shrinkTo = 0.6f;  // a text too big for its box shrinks down to this share of `size`; 1 never shrinks
    float lineSpacing = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace dusk
