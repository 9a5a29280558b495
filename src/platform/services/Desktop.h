#pragma once

#include <string>

#include "platform/core/Event.h"

namespace dusk {

// What a phone's system would do for the game. In the headless host nothing leaves the process.
class Desktop {
public:
    // A random text, drawn once and kept in the preferences.
    static std::string DeviceId();

    // Puts the text on the clipboard, and says so in a toast.
    static void Share(const std::string& title, const std::string& text);
    // A short note over everything else. It may be the key of a localised text.
    static void Toast(const std::string& message, bool isLong = false) { onToast(message, isLong); }
    // Opens an http or https link in the browser. For anything else it shows a toast and answers false.
    static bool OpenLink(const std::string& url);

    // The game shows toasts in its own look.
    static inline Callback<const std::string&, bool> onToast;

    static inline bool isConnected = false;  // set by the window host
    static inline std::string lastShared, lastLink;
};

}  // namespace dusk
