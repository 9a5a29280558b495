/*
 * Converts the backup record to and from JSON by walking one table of names and member pointers,
 * so both directions agree on the names.
 */
#include "data/saves/GameData.h"

#include <nlohmann/json.hpp>

namespace dusk {
namespace {

// A member of GameData that is not listed here is neither written nor read back.
constexpr std::pair<const char*, std::string GameData::*> kMembers[] = {
    {"strBasicData", &GameData::strBasicData},
    {"strOwnedWeapons", &GameData::strOwnedWeapons},
    {"oWeaponsFiles", &GameData::oWeaponsFiles},
    {"oWeaponsSaveItemsList", &GameData::oWeaponsSaveItemsList},
    {"oSoldiersFiles", &GameData::oSoldiersFiles},
    {"oSoldiersSaveItemsList", &GameData::oSoldiersSaveItemsList},
    {"eWeaponsFiles", &GameData::eWeaponsFiles},
    {"eWeaponsSaveItemsList", &GameData::eWeaponsSaveItemsList},
    {"strPurchasedItems", &GameData::strPurchasedItems},
    {"bestDonePhaseFiles", &GameData::bestDonePhaseFiles},
    {"bestDonePhaseSaveItemsList", &GameData::bestDonePhaseSaveItemsList},
    {"strEquipedWeapons", &GameData::strEquipedWeapons},
    {"strOwnedSoldiers", &GameData::strOwnedSoldiers},
    {"strBestDonePhase", &GameData::strBestDonePhase},
};

}  // namespace

std::string GameData::ToJson() const {
    // The ordered type keeps the order of the table; the plain json type would sort the names.
    nlohmann::ordered_json object;
    for (const auto& [name, member] : kMembers) object[name] = this->*member;
    return object.dump();
}

GameData GameData::FromJson(std::string_view text) {
    try {
        const nlohmann::json object = nlohmann::json::parse(text);
        GameData record;
        // A name that is absent leaves its member empty, and unknown names are ignored. A value
        // that is not a string throws, as does a top level that is not an object, and the whole
        // record is then given up for an empty one.
        for (const auto& [name, member] : kMembers) record.*member = object.value(name, "");
        return record;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace dusk
