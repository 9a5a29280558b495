#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Image.h"

namespace dusk {

struct BoardEntry {
    std::int64_t score = 0;
    std::string date;  // "yyyy-MM-dd"
};

// A local profile under services/ in the data folder. Nothing goes online.
class GameServices {
public:
    // An error if the profile's folder cannot be made.
    static void Activate();

    // An error, and no answer, if the profile's folder cannot be made.
    static void SignIn(Callback<bool> onAnswer);
    static bool IsSignedIn();
    // Empty, or none, until signed in.
    static std::string UserName();
    static std::string UserId();
    static ImagePtr UserImage();

    // A board keeps its best few scores, highest first.
    static void ReportScore(std::int64_t score, const std::string& boardId, Callback<bool> onAnswer);
    static std::vector<BoardEntry> Board(const std::string& boardId);
    static void ShowBoards() { onShowBoards(); }

    // The game shows the boards in its own look.
    static inline Callback<> onShowBoards;
    static inline bool refusesSignIn = false;  // for the driver
};

// The handle of an opened saved game.
struct SavedGame {
    std::string name;
};

// Named blobs of the signed-in profile. Each answer is none, or false, on failure.
class SavedGames {
public:
    // The name is letters and digits. One that is new opens, and reads as no bytes.
    static void Open(const std::string& name, Callback<std::optional<SavedGame>> onAnswer);
    static void Read(const SavedGame& game, Callback<std::optional<std::string>> onAnswer);
    static void Commit(const SavedGame& game, const std::string& bytes, Callback<bool> onAnswer);
};

}  // namespace dusk
