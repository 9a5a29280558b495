#pragma once

#include "platform/services/Desktop.h"

namespace dusk {

class Toast1 {
public:
    // The message may be the key of a localised text.
    static void ShowToast1(const std::string& message, bool long1) { Desktop::Toast(message, long1); }
    static void LongToast(const std::string& message) { ShowToast1(message, true); }
};

}  // namespace dusk
