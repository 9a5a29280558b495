#pragma once

#include <string>
#include <string_view>

namespace dusk {

// The cloud backup: the player's records as enciphered texts.
struct GameData {
    // A JSON object with every member, in this order.
    std::string ToJson() const;
    // An empty record when the text is not one.
    static GameData FromJson(std::string_view text);

    std::string strBasicData;
    std::string strOwnedWeapons;  // never filled
    std::string oWeaponsFiles;
    std::string oWeaponsSaveItemsList;
    std::string oSoldiersFiles;
    std::string oSoldiersSaveItemsList;
    std::string eWeaponsFiles;
    std::string eWeaponsSaveItemsList;
    std::string strPurchasedItems;
    std::string bestDonePhaseFiles;
    std::string bestDonePhaseSaveItemsList;
    std::string strEquipedWeapons;  // never filled
    std::string strOwnedSoldiers;   // never filled
    std::string strBestDonePhase;   // never filled
};

}  // namespace dusk
