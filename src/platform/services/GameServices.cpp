/*
 * Keeps a local profile of score boards and saved games as files in one folder. Score reports and
 * saved-game calls go through Serve, which does the file work at once, turns a failure into an
 * empty result, and queues the answer with Services::AnswerLater. Signing in sets the flag that
 * Serve checks; until then no work is done, but an answer still comes. Board reads the file
 * directly, signed in or not.
 */
#include "platform/services/GameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Desktop.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"

namespace dusk {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoardEntry, score, date)

namespace {

using Boards = std::map<std::string, std::vector<BoardEntry>>;

constexpr size_t kBoardLength = 5;

bool isSignedIn = false;

std::filesystem::path Folder() { return std::filesystem::path(Paths::DataDir()) / "services"; }

std::filesystem::path BoardsFile() { return Folder() / "leaderboards.json"; }

// The one place where a saved game's name becomes a path. Allowing only letters and digits keeps
// separators and dots out, so the file stays inside the folder.
std::filesystem::path FileOf(const SavedGame& game) {
    const bool isPlain = std::ranges::all_of(game.name, [](unsigned char c) { return std::isalnum(c); });
    if (game.name.empty() || !isPlain) throw std::invalid_argument("a saved game's name is letters and digits");
    return Folder() / (game.name + ".savedgame");
}

// Scores are reported again at each sign-in, so a damaged file costs little: it is set aside, and the boards restart.
Boards ReadBoards() {
    // Read errors other than a missing file are thrown outside the try, so a file that cannot be
    // read is not mistaken for a damaged one and is left in place.
    const auto text = Files::Read(BoardsFile());
    try {
        // A missing file means no boards yet. Valid JSON of the wrong shape throws from get, and
        // is treated like text that does not parse.
        return text ? nlohmann::json::parse(*text).get<Boards>() : Boards{};
    } catch (const nlohmann::json::exception&) {
        std::filesystem::rename(BoardsFile(), BoardsFile().concat(".damaged"));
        return {};
    }
}

// Does the work now, and answers later with its result; with the empty result if it fails or nobody is signed in.
template <class Result, class Work>
void Serve(const Callback<Result>& onAnswer, Work work) {
    // The empty result is false for bool and none for an optional.
    Result result{};
    try {
        if (isSignedIn) {
            // Makes the folder again if it has gone since the sign-in; an existing one is no
            // error.
            GameServices::Activate();
            result = work();
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("game services: ") + error.what());
    }
    Services::AnswerLater([onAnswer, result] { onAnswer(result); });
}

}  // namespace

void GameServices::Activate() { std::filesystem::create_directories(Folder()); }

void GameServices::SignIn(Callback<bool> onAnswer) {
    Activate();  // the profile lives in its folder
    Services::AnswerLater([onAnswer = std::move(onAnswer)] {
        // Once signed in, a later refusal has no effect. The refusal flag is read on delivery, not
        // when SignIn is called.
        isSignedIn = isSignedIn || !refusesSignIn;
        onAnswer(isSignedIn);
    });
}

bool GameServices::IsSignedIn() { return isSignedIn; }

std::string GameServices::UserName() { return isSignedIn ? "Survivor" : ""; }

std::string GameServices::UserId() { return isSignedIn ? "local-" + Desktop::DeviceId().substr(0, 8) : ""; }

ImagePtr GameServices::UserImage() { return isSignedIn ? Image::Load("images/icons/person.png") : nullptr; }

void GameServices::ReportScore(std::int64_t score, const std::string& boardId, Callback<bool> onAnswer) {
    Serve(onAnswer, [&] {
        Boards boards = ReadBoards();
        std::vector<BoardEntry>& board = boards[boardId];
        // Finds the first entry not above the new score, which keeps the board in descending
        // order. With 90, 70, 50, a score of 80 goes before 70.
        const auto place = std::ranges::find_if(board, [&](const BoardEntry& entry) { return entry.score <= score; });
        // A score already on the board counts as reported, so repeated reports add no duplicate
        // and keep the first date.
        if (place != board.end() && place->score == score) return true;
        board.insert(place, {score, Calendar::Now().DateText()});
        // On a full board the insertion makes six entries and the lowest is dropped, which may be
        // the new one.
        board.resize(std::min(board.size(), kBoardLength));
        Files::Write(BoardsFile(), nlohmann::json(boards).dump(2));
        return true;
    });
}

// An unknown board gives an empty list; the entry that [] adds lives only in the temporary map and
// is not written to the file.
std::vector<BoardEntry> GameServices::Board(const std::string& boardId) { return ReadBoards()[boardId]; }

void SavedGames::Open(const std::string& name, Callback<std::optional<SavedGame>> onAnswer) {
    // FileOf is called for its check of the name; the stem drops the extension again. No file is
    // made until Commit.
    Serve(onAnswer, [&] { return SavedGame{FileOf({name}).stem()}; });
}

void SavedGames::Read(const SavedGame& game, Callback<std::optional<std::string>> onAnswer) {
    Serve(onAnswer, [&] { return Files::Read(FileOf(game)).value_or(""); });
}

void SavedGames::Commit(const SavedGame& game, const std::string& bytes, Callback<bool> onAnswer) {
    Serve(onAnswer, [&] {
        Files::Write(FileOf(game), bytes);
        return true;
    });
}

}  // namespace dusk
