#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "data/catalogue/ItemManager.h"
#include "data/phases/Phases.h"
#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "support/EngineTest.h"

namespace dusk {

// The data layer alone: the real catalogue and real save files, with one plain layout serving for every map.
class DataTest : public EngineTest {
protected:
    using Folder = std::map<std::string, std::string>;  // file name to content

    explicit DataTest(HeadlessOptions options = {});

    // Forgets all that is in memory and loads it as a start of the game does. Gives the error that stopped it, if any.
    std::string TryStart();
    void Start() { ASSERT_EQ(TryStart(), ""); }

    Folder ReadFolder() const;
    void RestoreFolder(const Folder& files) const;

    static OwnedWeapons::ItemPtr Buy(const std::string& modelKey, int ammo = 10);
    static void Finish(const std::string& phaseKey, int completedLevel, int score = 100);

    static OwnedWeapons& weapons() { return *ItemManager::ownedWeapons; }
    static OwnedSoldiers& squad() { return *ItemManager::ownedSoldiers; }
    static EquipedWeapons& hands() { return *PersistentData::itemManager->equipedWeapons; }
    static SerialData1& service() { return *PersistentData::serialData; }
};

}  // namespace dusk
