#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "support/Abuse.h"
#include "support/DriveProcess.h"
#include "support/Sandbox.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

// What each record holds, under a name of its own.
using Records = std::map<std::string, Json>;

Records RecordsOf(const Json& state) {
    Records records{{"money", state["record"]["money"]}, {"hand", state["hands"][0]}};
    for (const Json& weapon : state["weapons"]) records[weapon["modelKey"]] = weapon["upgradeLevel"];
    for (const Json& member : state["soldiers"]) records[member["soldierKey"]] = member["upgradeLevel"];
    return records;
}

struct Change {
    std::string command;
    Records effect;
};

Change AnyChange(RandomStream& random) {
    static const std::vector<std::string> kGuns = {"arms@revolver", "arms@QK", "arms@PDR", "arms@HMG", "arms@rpg"};
    static const std::vector<std::string> kMembers = {"Rebel1", "Rebel2", "Soldier1_1"};
    const int level = random.Int(0, 5), money = random.Int(0, 999'999);
    const std::string &gun = kGuns[random.Int(0, 4)], &member = kMembers[random.Int(0, 2)];
    switch (random.Int(0, 2)) {
        case 0: return {fmt::format("set money {}", money), {{"money", money}}};
        case 1: return {fmt::format("recruit {} {}", member, level), {{member, level}}};
        default: return {fmt::format("give {} {} 0", gun, level), {{gun, level}, {"hand", gun}}};
    }
}

// The game is sent many changes at once, so that it does nothing but save, and is killed among them.
TEST(Kills, TheNextStartFindsTheOldOrTheNewValueOfEveryRecord) {
    constexpr int kKillsForEachPlayer = 5;  // then a new one, so that kills also meet the first save of an item
    RandomStream random(1);
    std::optional<TempDir> data;
    Records saved, underWay;
    int amidChanges = 0;

    for (int kill = 0; kill <= Rounds(20); ++kill) {
        SCOPED_TRACE(fmt::format("after kill {}", kill));
        if (data) {
            const Records found = RecordsOf(DriveProcess(data->path()).Do("menu\nstate"));
            for (const auto& [name, value] : saved) ASSERT_TRUE(found.contains(name)) << name;
            for (const auto& [name, value] : found) {
                // A new item is saved at level 0 first.
                const Json old = saved.contains(name) ? saved[name] : Json(0);
                ASSERT_THAT(value, testing::AnyOf(old, underWay.contains(name) ? underWay[name] : old)) << name;
            }
            for (const auto& file : std::filesystem::directory_iterator(data->path())) {
                ASSERT_NE(file.path().extension(), ".damaged");
            }
        }
        if (kill % kKillsForEachPlayer == 0) data.emplace();

        DriveProcess game(data->path());
        saved = RecordsOf(game.Do("menu\nstate"));
        std::vector<Change> changes(400);
        for (Change& change : changes) game.Send((change = AnyChange(random)).command);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 8000)));

        const size_t done = game.Kill();
        amidChanges += done < changes.size();
        for (size_t i = 0; i < done; ++i) {
            for (const auto& [name, value] : changes[i].effect) saved[name] = value;
        }
        underWay = done < changes.size() ? changes[done].effect : Records{};
    }
    // Else the kills came after the saving rather than during it.
    EXPECT_GT(amidChanges, Rounds(20) * 3 / 4);
    fmt::print("{} of {} kills came amid the changes\n", amidChanges, Rounds(20) + 1);
}

}  // namespace
}  // namespace dusk
