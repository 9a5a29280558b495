#pragma once

namespace dusk {

// Each face falls back on a Korean one of the same weight.
enum class Typeface {
    Body,
    Bold,
    Display,  // tall capitals, for titles, buttons and big numbers
};

}  // namespace dusk
