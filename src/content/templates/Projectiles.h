#pragma once

#include <string>

#include "platform/scene/Template.h"

namespace dusk {

// What leaves a gun or a hand.

void BuildBomb(Object& bomb);
TemplatePtr GrenadeTemplate();
TemplatePtr RocketTemplate();
TemplatePtr CasingTemplate(const std::string& model);

}  // namespace dusk
