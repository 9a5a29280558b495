/*
 * Pins down the platform's basic helpers: rotations, parallel loops, number formatting, random
 * draws, dates, settings files and the log. The settings and log tests work in a temporary folder,
 * and the log test ends with output back on the terminal, because the log's target outlives a
 * single call.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <set>

#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Numbers.h"
#include "platform/core/Parallel.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/Sandbox.h"

namespace dusk {
namespace {

TEST(Core, EulerAnglesApplyRollThenPitchThenYawAndComeBack) {
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f) << "positive pitch looks down";
    // Shows the order: roll takes right to up, which yaw then leaves alone. With yaw first, right
    // would land on the roll axis and never reach up.
    EXPECT_LT(glm::distance(FromEuler({0, 90, 90}) * kRight, kUp), 1e-5f);
    // At a pitch of 90, yaw and roll turn about the same axis, so the last triple comes back only
    // if the whole turn is given to yaw.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 120, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    EXPECT_NEAR(ToEuler(TurnBetween(kForward, -kForward)).y, 180, 1e-3f) << "an about-turn stays upright";
}

TEST(Core, WorkAtOnceCoversEveryIndexOnceAndPassesOnAFailureOnlyWhenAllIsDone) {
    std::vector<std::atomic<int>> calls(500);
    ForEachAtOnce(calls.size(), [&](size_t i) { ++calls[i]; });
    EXPECT_TRUE(std::ranges::all_of(calls, [](const std::atomic<int>& count) { return count == 1; }));
    ForEachAtOnce(0, [](size_t) { FAIL() << "nothing to do"; });

    std::atomic<int> finished = 0;
    EXPECT_THROW(ForEachAtOnce(64,
                               [&](size_t i) {
                                   // Throws before counting itself, hence 64 - 1 = 63 finished.
                                   if (i == 3) throw std::runtime_error("damaged");
                                   ++finished;
                               }),
                 std::runtime_error);
    EXPECT_EQ(finished, 63) << "the others still ran, and had ended by the throw";
}

TEST(Core, NumbersRoundToEvenSaturateAndReadWithSeparators) {
    EXPECT_EQ(Round(6.5), 6);
    EXPECT_EQ(Round(7.5), 8);
    EXPECT_EQ(Truncate(-1.9), -1);
    // Beyond the range of int, where a plain cast would be undefined.
    EXPECT_EQ(Truncate(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(FormatAmount(-123456), "-123,456");
    EXPECT_EQ(FormatDecimal(1500.5), "1,500.5");
    EXPECT_EQ(FormatDecimal(200), "200");
}

TEST(Core, DrawsIncludeBothEndsInEitherOrder) {
    RandomStream stream(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Int(1, -1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Core, DatesParseStrictlyAndCountCalendarDays) {
    for (const char* bad : {"", "2026-02-30", "2026-1-01", "2026-01-01 24:00:00", "2026-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    const DateTime late = DateTime::Parse("2028-02-28 23:59:59").value();
    EXPECT_EQ(DateTime{late.seconds + 1}.Text(), "2028-02-29 00:00:00");
    // Counts calendar days, not hours: the span is 24 hours and one second, yet the 29th and the
    // 1st make two days.
    EXPECT_EQ(DateTime::Parse("2028-03-01").value().DayNumber() - late.DayNumber(), 2);
}

TEST(Core, ABadSettingsFileIsRefusedByName) {
    const TempDir folder;
    const std::string file = folder / "mine.json";
    for (const char* text : {"{", "[]", R"({"remoteSettingsUrl": 5})", R"({"saveTable": {"iv": null}})"}) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Load reads it.
        std::ofstream(file) << text;
        EXPECT_THAT([&] { Settings::Load(file); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(file)))
            << text;
    }
}

TEST(Core, TheLogFileHoldsEveryLineAndTheTerminalOnlyWarnings) {
    const TempDir folder;
    const std::string file = Log::FileIn(folder.path());
    const auto logged = [](const std::function<void()>& lines) {
        testing::internal::CaptureStderr();
        lines();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(logged([] { Log::Info("before"); }), "before\n") << "with no file, all goes to the terminal";

    // This old line must be gone from the file read below: ToFile starts it afresh.
    std::ofstream(file) << "a line of the last start\n";
    Log::ToFile(file);
    EXPECT_EQ(logged([] {
                  Log::Info("Tier = Mobile1_High1");
                  Log::Warning("the game is silent");
                  Log::Uncaught("Scene/thing", std::runtime_error("oops"));
              }),
              "the game is silent\nerror in Scene/thing: oops\n");
    EXPECT_EQ(Files::Read(file), "Tier = Mobile1_High1\nthe game is silent\nerror in Scene/thing: oops\n");

    const std::string nowhere = folder / "absent/duskhold.log";
    EXPECT_THAT(logged([&] { Log::ToFile(nowhere); }), testing::StartsWith("cannot write the log " + nowhere));
    // A failed ToFile does not go on with the former file; even Info lines return to the terminal.
    EXPECT_EQ(logged([] { Log::Info("after"); }), "after\n");
}

}  // namespace
}  // namespace dusk
