#pragma once

// What the host tells the game about the machine, and what the game asks of the host.

#include <string>

namespace dusk {

enum class InputMode {
    touch,  // the phone
    mouse,  // the phone test mode: drag to aim, keys to act
};

enum class SystemLanguage { english, korean };

struct Device {
    static inline InputMode inputMode = InputMode::touch;
    static inline SystemLanguage language = SystemLanguage::english;
    // Part of the key of the saves. It is the same on every computer, so that they survive a move.
    static inline std::string model = "Duskhold Desktop";
};

struct Screen {
    // Pixels. The origin is bottom left.
    static inline int width = 1280;
    static inline int height = 720;
    static inline int targetFrameRate = 60;
    static inline bool cursorVisible = true;
};

struct Process {
    // The host stops once this frame is over.
    static void Quit() { isQuitting = true; }

    static inline bool isQuitting = false;
    static inline bool hasFailed = false;  // a FatalError was raised
};

}  // namespace dusk
