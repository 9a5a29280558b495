/*
 * Provides a lasting device identifier, sharing and link opening, where sharing and opening count
 * as done without touching clipboard or browser while no window host is connected.
 */
#include "platform/services/Desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/storage/Crypto.h"
#include "platform/storage/Preferences.h"

namespace dusk {
namespace {

bool IsWebLink(const std::string& url) {
    // Refuses spaces and control characters. The unsigned type matters: as signed char, UTF-8
    // bytes above 127 would be negative and fail the test.
    const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
    return isPlain && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

std::string Desktop::DeviceId() {
    std::string id = Preferences::GetString("deviceId");
    if (id.empty()) {
        // Two zero-filled hex digits a byte give 32 characters; a byte of 10 becomes "0a".
        for (const unsigned char byte : Crypto::Entropy(16)) id += fmt::format("{:02x}", byte);
        Preferences::SetString("deviceId", id);
    }
    return id;
}

void Desktop::Share(const std::string& title, const std::string& text) {
    lastShared = title + "\n" + text;
    const bool isCopied = !isConnected || SDL_SetClipboardText(lastShared.c_str()) == 0;
    Toast(isCopied ? "note_shared" : "note_not_shared");
}

bool Desktop::OpenLink(const std::string& url) {
    const bool isOpened = IsWebLink(url) && (!isConnected || SDL_OpenURL(url.c_str()) == 0);
    if (isOpened) {
        lastLink = url;
    } else {
        Toast(url.empty() ? "note_no_link" : "note_bad_link");
    }
    return isOpened;
}

}  // namespace dusk
