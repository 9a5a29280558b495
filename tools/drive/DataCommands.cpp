// The player's record and inventories, and the phases.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/catalogue/ItemManager.h"
#include "data/phases/Phases.h"
#include "data/player/BasicSaveItems.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "shell/MainManager1.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

// The highest LEVEL that a command accepts. It bounds what may be typed, not what a good has:
// LevelArgument cuts the number further to the good's own steps.
constexpr int kTopLevel = 5;

Json Describe(const PhaseInfo& phase) {
    return {
        {"m_key", phase.m_key},
        {"m_sceneName", phase.m_sceneName},
        {"m_playType", phase.m_playType},
        {"m_level", phase.m_level},
        {"m_waveLevel", phase.m_waveLevel},
        {"m_basicSpeedRate", phase.m_basicSpeedRate},
        {"m_healthRate", phase.m_healthRate},
        {"m_difficulty", phase.m_difficulty},
        {"m_rewardCash", phase.m_rewardCash},
        {"m_rewardGold", phase.m_rewardGold},
        {"m_sizeType1", phase.m_sizeType1},
        {"m_pointType1", phase.m_pointType1},
        {"m_waveWay1", phase.m_waveWay1},
        {"m_locked", phase.m_locked},
        {"completedLevel", phase.completedLevel()},
        {"enemyCount", phase.enemyCount()},
        {"deploySize", phase.deploySize()},
    };
}

// SetLocks runs before the phases are read, so that m_locked is reported as that call leaves it.
// The phases of the separate weeks are joined into one flat array, in the order of the two
// containers.
Json DescribeCampaign() {
    Phases::SetLocks();
    Json phases = Json::array();
    for (const auto& [weekKey, week] : Phases::cates1) {
        for (const auto& [key, phase] : week->m_phases) phases.push_back(Describe(*phase));
    }
    return phases;
}

// Gives an array of one phase, so that "phases" in the answer is a list with or without arguments.
// The wave has no fallback: "phases city" alone fails as a missing argument.
Json DescribeWave(const Arguments& arguments) {
    using enum Phases::PhaseKindEnum1;
    const auto kind = arguments.Choice(0, {"city", "airport"}) == 0 ? endless_city1 : endless_airport1;

    // Only looking at a wave must not rescale the difficulty bars of the menus.
    const float maxDifficulty = Phases::m_maxDifficulty;
    const PhasePtr wave = Phases::GetPhaseseEndless(kind, arguments.Int(1));
    Phases::m_maxDifficulty = maxDifficulty;
    return Json::array({Describe(*wave)});
}

// Writes the basic record under its members' own names, by way of VisitMembers, so a member that
// is added there shows up here too. The optional strings take their own branch so that an unset
// one reads as null.
Json DescribeRecord() {
    Json record;
    PersistentData::GetSaveItems().VisitMembers([&]<class T>(const char* name, const T& member) {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            record[name] = member ? Json(*member) : Json();
        } else {
            record[name] = member;
        }
    });
    return record;
}

// A part of the answer to `state`, which does not wait for the start-up to finish. Before
// MainManager1::isLoaded the level and the record are given, but the inventories stay empty and
// are not touched. The keys exist either way, so a reader need not test for them.
void DescribePlayer(Json& state) {
    state["level"] = PersistentData::level();
    state["record"] = DescribeRecord();
    state["weapons"] = Json::array();
    state["hands"] = Json::array({nullptr, nullptr});
    state["soldiers"] = Json::array();
    if (!MainManager1::isLoaded) return;

    for (const auto& [idx, item] : ItemManager::ownedWeapons->list) {
        state["weapons"].push_back({{"idx", idx},
                                    {"modelKey", item->modelKey},
                                    {"ammo", item->ammo},
                                    {"count", item->count},
                                    {"upgradeLevel", item->upgradeLevel}});
    }
    for (const auto& [slot, item] : PersistentData::itemManager->equipedWeapons->list) {
        // The slot serves as the index into the two nulls set above, so an empty hand stays null:
        // a gun in slot 1 alone gives [null, "its key"].
        state["hands"][slot] = item->m_oWeapon->modelKey;
    }
    for (const auto& [idx, member] : ItemManager::ownedSoldiers->list) {
        state["soldiers"].push_back({{"soldierKey", member->soldierKey}, {"upgradeLevel", member->upgradeLevel}});
    }
}

// Changes one member by name. The work is done on a copy of the record, so an unknown name or a
// malformed value throws before anything is stored or saved.
void SetMember(const Arguments& arguments) {
    PersistentData::BasicSaveItems record = PersistentData::GetSaveItems();
    bool isFound = false;
    record.VisitMembers([&]<class T>(const char* name, T& member) {
        if (name != arguments.Text(0)) return;
        isFound = true;
        if constexpr (std::is_same_v<T, int>) {
            member = arguments.Int(1);
        } else if constexpr (std::is_same_v<T, bool>) {
            // The words stand in pairs, so an odd position means true: "true" is 1 and "1" is 3,
            // while "false" is 0 and "0" is 2.
            member = arguments.Choice(1, {"false", "true", "0", "1"}) % 2 == 1;
        } else {
            // Whatever is neither int nor bool is taken as text, the optional strings included. A
            // member of a numeric type other than int would need a branch of its own.
            member = arguments.Text(1);
        }
    });
    if (!isFound) throw std::invalid_argument("the basic record has no member " + arguments.Text(0));

    PersistentData::SetSaveItems(record);
    PersistentData::SaveBasicData();
}

// None when it is not given. A good with fewer steps stops at its last one.
std::optional<int> LevelArgument(const Arguments& arguments, size_t steps) {
    // The level is the second word of both commands that use this, so fewer than two words means
    // that it was left out, which differs from a level of 0.
    if (arguments.size() < 2) return std::nullopt;
    const int level = arguments.Int(1);
    if (level < 0 || level > kTopLevel) throw std::invalid_argument(fmt::format("levels run from 0 to {}", kTopLevel));
    // For a good with 3 steps, level 5 gives 3 and level 2 stays 2, whereas 6 has already been
    // refused above.
    return std::min(level, static_cast<int>(steps));
}

// Reads and checks the arguments before it adds anything, so a bad level or hand leaves the
// inventory as it was. As the words go by position, a HAND can be given only along with a LEVEL.
void Give(const Arguments& arguments) {
    const WeaponInfo* info = ItemManager::sellWeapons().Find(arguments.Text(0));
    if (!info) throw std::invalid_argument("there is no weapon " + arguments.Text(0));
    const std::optional<int> level = LevelArgument(arguments, info->levelInfos.size());
    const int hand = arguments.size() > 2 ? arguments.Choice(2, {"0", "1"}) : -1;

    const OwnedWeapons::ItemPtr weapon = ItemManager::ownedWeapons->Add(info, info->m_basicAmmo);
    // Without a LEVEL the weapon keeps the one that it came back from Add with. Modify is called
    // after the change, and the hand is filled last, with the weapon as it now stands.
    weapon->upgradeLevel = level.value_or(weapon->upgradeLevel);
    ItemManager::ownedWeapons->Modify(weapon);
    if (hand >= 0) PersistentData::itemManager->equipedWeapons->Modify(hand, weapon);
}

// As in the shop, nobody is recruited twice.
void Recruit(const Arguments& arguments) {
    const std::string& key = arguments.Text(0);
    const SoldierInfo* info = ItemManager::sellSoldiers().Find(key);
    if (!info) throw std::invalid_argument("there is no squad member " + key);
    const std::optional<int> level = LevelArgument(arguments, info->levelInfos.size());

    OwnedSoldiers& squad = *ItemManager::ownedSoldiers;
    // A member already in the squad is looked up rather than added, so recruiting again serves to
    // change the level. Without a LEVEL the present one is kept.
    const auto member = squad.ContainSoldier(key) ? squad.GetItemByModelKey(key) : squad.Add(key, info->m_label, 0, 0);
    member->upgradeLevel = level.value_or(member->upgradeLevel);
    member->selected1 = true;
    squad.Modify(member);
}

}  // namespace

void DefineDataCommands(Driver& driver) {
    // Wraps a plain function as a command that first runs the game until the player is loaded,
    // since these functions use the inventories at once. The inner lambda copies the function
    // pointer, because the parameter is gone by the time the command runs.
    const auto afterStartUp = [&driver](void (*change)(const Arguments&)) {
        return [&driver, change](const Arguments& arguments, Json&) {
            FinishStartUp(driver);
            change(arguments);
        };
    };
    driver.Define("set MEMBER VALUE", afterStartUp(SetMember));
    driver.Define("give MODELKEY [LEVEL [HAND]]", afterStartUp(Give));
    driver.Define("recruit SOLDIERKEY [LEVEL]", afterStartUp(Recruit));

    driver.Define("phases [city|airport WAVE]", [&](const Arguments& arguments, Json& answer) {
        FinishStartUp(driver);
        answer["phases"] = arguments.size() == 0 ? DescribeCampaign() : DescribeWave(arguments);
    });

    driver.DefineState(DescribePlayer);
}

}  // namespace dusk
