#include "DataTest.h"

#include <fstream>

#include "content/templates/Soldiers.h"
#include "content/templates/Weapons.h"
#include "data/phases/DonePhaseInfos.h"
#include "data/phases/MapInfos.h"
#include "platform/storage/Files.h"

namespace dusk {
namespace {

// Every second group admits dogs, and all but every third one giants.
SceneInfo::Groups PlainGroups(const std::string& family, int count) {
    SceneInfo::Groups groups;
    for (int i = 0; i < count; ++i) {
        const WayPoints path{.name = family + std::to_string(i), .m_isDog = i % 2 == 1, .m_isGiant = i % 3 != 2};
        const SceneInfo::EnemyPointGroup group{{std::make_shared<WayPoints>(path)}};
        groups.push_back(std::make_shared<SceneInfo::EnemyPointGroup>(group));
    }
    return groups;
}

void AddPlainMaps(MapInfos& maps) {
    const std::pair<std::string, std::string> places[] = {
        {"ApocalypticCity1_", "abcdef"},  {"Complex1_", "abc"}, {"Hospital1_", "abc"}, {"Subway1_", "abc"},
        {"SceneInfo_Warehouse1_", "abc"}, {"Airport1_", "a"}};
    for (const auto& [place, variants] : places) {
        for (const char variant : variants) {
            const SceneInfo map{place + variant,         std::vector<Vec3>(7),    PlainGroups("basic", 6),
                                PlainGroups("full", 11), PlainGroups("short", 6), PlainGroups("long", 6)};
            maps.sceneInfos.push_back(std::make_shared<SceneInfo>(map));
        }
    }
}

Routine Load(Object* startData, std::string* error) {
    try {
        co_await startData->Require<PersistentData>().ProcSetData();
        co_await startData->Require<Phases>().ProcSetPhases();
        PersistentData::SaveBasicData();
    } catch (const std::exception& failure) {
        *error = failure.what();
    }
}

}  // namespace

DataTest::DataTest(HeadlessOptions options) : EngineTest(std::move(options)) {
    RegisterWeaponTemplates();
    RegisterSoldierTemplates();
}

std::string DataTest::TryStart() {
    PersistentData::isSetData = false;
    ItemManager::ownedWeapons = nullptr;
    ItemManager::ownedSoldiers = nullptr;
    Phases::cates1 = {};

    Object& startData = Build([](Object& object) {
        object.Add<SerialData1>();
        object.Add<PersistentData>();
        object.Add<ItemManager>();
        object.Add<Phases>();
        AddPlainMaps(object.Add<MapInfos>());
    });
    std::string error;
    const RunningRoutine loading = startData.Require<Phases>().StartRoutine(Load(&startData, &error));
    EXPECT_TRUE(host.RunUntil([&] { return !loading.isRunning(); }));
    startData.Destroy();
    host.Step();
    return error;
}

DataTest::Folder DataTest::ReadFolder() const {
    Folder files;
    for (const auto& file : std::filesystem::directory_iterator(sandbox.path())) {
        if (file.is_regular_file()) files[file.path().filename()] = Files::Read(file).value();
    }
    return files;
}

void DataTest::RestoreFolder(const Folder& files) const {
    for (const auto& [name, content] : ReadFolder()) Files::Delete(sandbox / name);
    for (const auto& [name, content] : files) std::ofstream(sandbox / name, std::ios::binary) << content;
}

OwnedWeapons::ItemPtr DataTest::Buy(const std::string& modelKey, int ammo) {
    return weapons().Add(ItemManager::sellWeapons().At(modelKey), ammo);
}

void DataTest::Finish(const std::string& phaseKey, int completedLevel, int score) {
    DonePhaseInfos::Save(*Phases::FindPhase(phaseKey),
                         {phaseKey, completedLevel, score, 1, 2, 3, 4, 5, "2026-01-02 03:04:05", 6});
    Phases::SetLocks();
}

}  // namespace dusk
