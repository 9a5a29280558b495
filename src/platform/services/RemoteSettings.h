#pragma once

#include <string>

#include "platform/core/Event.h"

namespace dusk {

// One JSON object, fetched from the settings' remoteSettingsUrl.
class RemoteSettings {
public:
    // Asks again. With no address, no answer or a bad one, the values stay as they were, and onCompleted still comes.
    static void ForceUpdate();
    // Its arguments: an answer was taken, the values differ from before, the HTTP status.
    static inline Callback<bool, bool, int> onCompleted;

    // The fallback also stands in for a value of no use.
    static std::string Text(const std::string& key, const std::string& fallback);
    static int Int(const std::string& key, int fallback);

    // Takes the body of an answer. False, and nothing changes, unless it is a JSON object.
    static bool Accept(const std::string& body);
};

}  // namespace dusk
