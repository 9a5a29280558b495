/*
 * Hands a title and a text to the desktop's share function.
 */
#pragma once

#include "platform/services/Desktop.h"

namespace dusk {

class GeneralShare {
public:
    static void shareText(const std::string& title, const std::string& text) { Desktop::Share(title, text); }
};

}  // namespace dusk
