/*
 * Starts the program through the shell in a temporary folder, then checks its exit status and the
 * text it printed. Both tests go through Launch, which runs one command in the folder and hands
 * back status and output together. The first gives the built program faulty arguments or no
 * display, and the second installs it, takes one asset away and follows the failure on the
 * terminal and in the log.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/Files.h"
#include "support/DriveProcess.h"
#include "support/Sandbox.h"
#include "support/VirtualDisplay.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Ending {
    int status;
    std::string output;
};

// The cd makes relative paths in the command resolve inside the folder. Both streams land in the
// file output there, which the next launch overwrites, so the text is read back at once.
Ending Launch(const TempDir& folder, const std::string& command) {
    const int status = std::system(fmt::format("cd {} && {} >output 2>&1", folder.path(), command).c_str());
    return {WEXITSTATUS(status), Files::Read(folder / "output").value()};
}

TEST(Launch, WhatTheGameCannotRunWithoutIsNamedInOneLine) {
    const TempDir folder;
    Files::Write(folder / "broken.json", "{\"saveTable\": ");
    // A plain file cannot hold a folder, so the data folder a-file/saves cannot be made.
    Files::Write(folder / "a-file", "");
    // 62 characters, but "-" in place of a "y".
    Files::Write(folder / "alphabet.json",
                 R"({"promo": {"alphabet": "tGL0Y7AmgE2FwONMiRfzHVX8ZeTDlxIn1Bchdq6uPjCbQpa3WU4rJsSK95kov-"}})");
    const std::pair<const char*, const char*> cases[] = {
        {"--data-dir data --settings broken.json", "broken.json"},
        {"--data-dir data --settings absent.json", "absent.json"},
        {"--data-dir data --settings alphabet.json", "promo.alphabet"},
        {"--data-dir a-file/saves", "a-file/saves"},
        {"--data-dir data --scene Nowhere", "Nowhere"},
        {"--data-dir data", "display"},
    };
    for (const auto& [arguments, named] : cases) {
        // With both display variables unset and SDL held to x11, no window can open. The last case
        // has nothing else wrong, so it must name the display, while the others must fail on their
        // own cause first.
        const Ending ending = Launch(folder, fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 {} {}",
                                                         BuiltFile("duskhold"), arguments));
        EXPECT_EQ(ending.status, 1) << arguments;
        EXPECT_THAT(ending.output, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    }
}

TEST(Launch, AnInstalledGameRunsFromAnyFolderAndStopsAtAMissingAsset) {
    const TempDir folder;
    ASSERT_EQ(Launch(folder, fmt::format("cmake --install {} --prefix there", BuiltFile(""))).status, 0);
    EXPECT_TRUE(fs::exists(folder / "there/share/applications/duskhold.desktop"));
    EXPECT_TRUE(fs::exists(folder / "there/share/icons/hicolor/256x256/apps/duskhold.png"));

    // The HUD is not drawn until start-up and the tutorial's map are through.
    const std::string asset = "there/share/duskhold/assets/images/ui/hud_button.png";
    ASSERT_TRUE(fs::remove(folder / asset));
    const VirtualDisplay display(folder);
    fs::create_directory(folder / "data");
    // Puts an old line in the log, so that the check below can tell replacing from appending.
    Files::Write(folder / "data/duskhold.log", "a line of the last start\n");
    const Ending ending = Launch(folder, "env ALSOFT_DRIVERS=none timeout 300 there/bin/duskhold --data-dir data");
    EXPECT_EQ(ending.status, 1);
    const std::string missing = "duskhold: missing asset " + (folder / asset) + "\n";
    EXPECT_EQ(ending.output, "duskhold: there is no sound device, so the game is silent\n" + missing)
        << "the terminal shows only warnings and errors";

    const std::string log = Files::Read(folder / "data/duskhold.log").value();
    EXPECT_THAT(log, testing::Not(HasSubstr("the last start"))) << "the log is replaced at each start";
    EXPECT_THAT(log, HasSubstr("silent\nTier = Mobile1_"));
    EXPECT_THAT(log, testing::EndsWith(missing));
}

}  // namespace
}  // namespace dusk
