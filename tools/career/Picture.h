#pragma once

#include <string>
#include <vector>

#include "career/Career.h"

namespace dusk {

// The curve of the campaign as an SVG chart: hurt and lost plays per week, each bot's seeds as a band from the lowest
// to the highest and their mean as a line.
void DrawCurves(const std::string& file, const std::string& title, int weeks,
                const std::vector<Career::Outcome>& practised, const std::vector<Career::Outcome>& clumsy);

}  // namespace dusk
