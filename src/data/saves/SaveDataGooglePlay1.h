#pragma once

#include <optional>
#include <string>

#include "data/saves/GameData.h"
#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"

namespace dusk {

// Copies the player's records into a saved game of the game services, and reads it back. What is read back stays
// here: it never replaces the records on the device. A failure of the service changes nothing and is not reported.
class SaveDataGooglePlay1 : public Component {
public:
    // Opens the saved game first, if that has not happened yet.
    void Save();
    void Load();

    std::optional<SavedGame> m_metaData;
    GameData m_gameData;
    std::string myData_String;  // the JSON text last written or read, in UTF-8

private:
    void SaveData(const SavedGame& game);
    void SaveCallBack(bool succeeded);
    void LoadGame(std::optional<SavedGame> game);
    void LoadDataCallBack(std::optional<std::string> LoadedData);
};

}  // namespace dusk
