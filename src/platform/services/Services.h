#pragma once

#include "platform/core/Event.h"

namespace dusk {

// No service answers inside the call that asked: every answer comes on the main thread, in a later frame.
class Services {
public:
    static void AnswerLater(Callback<> answer);

    // For the frame loop.
    static void DeliverAnswers();
};

}  // namespace dusk
