#include "content/templates/Definitions.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/catalogue/SoldierInfo.h"
#include "data/catalogue/WeaponInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

constexpr const char* kWeaponsFile = "data/weapons.json";
constexpr const char* kSoldiersFile = "data/soldiers.json";

const nlohmann::json& Table(const std::string& file) {
    static std::map<std::string, nlohmann::json> tables;
    if (!tables.contains(file)) tables[file] = ReadJsonAsset(file);
    return tables[file];
}

std::vector<std::string> KeysOf(const std::string& file) {
    std::vector<std::string> keys;
    for (const auto& entry : Table(file).items()) keys.push_back(entry.key());
    return keys;
}

struct Entry {
    template <class T>
    void Read(const char* name, T& field) const {
        try {
            field = Table(file).at(key).value(name, field);
        } catch (const nlohmann::json::exception& error) {
            Fail(name, error.what());
        }
    }

    [[noreturn]] void Fail(const char* name, const char* problem) const {
        throw FatalError(fmt::format("assets/{}: \"{}\" of \"{}\": {}", file, name, key, problem));
    }

    std::string file;
    std::string key;
};

WeaponInfo::ProjectileTypeEnum ReadProjectileType(const Entry& entry) {
    std::string type = "bullet";
    entry.Read("projectileType", type);
    if (type == "bullet") return WeaponInfo::ProjectileTypeEnum::bullet;
    if (type == "grenade") return WeaponInfo::ProjectileTypeEnum::grenade;
    if (type == "rocket") return WeaponInfo::ProjectileTypeEnum::rocket;
    entry.Fail("projectileType", "it must be bullet, grenade or rocket");
}

}  // namespace

std::vector<std::string> AuthoredWeaponKeys() { return KeysOf(kWeaponsFile); }

std::vector<std::string> AuthoredSoldierKeys() { return KeysOf(kSoldiersFile); }

void FillWeaponInfo(WeaponInfo& info, const std::string& modelKey) {
    const Entry entry{kWeaponsFile, modelKey};
    entry.Read("label", info.m_lable);
    entry.Read("money", info.m_money);
    entry.Read("gold", info.m_gold);
    entry.Read("sellableLevel", info.m_sellableLevel);
    entry.Read("ammoMoney", info.m_AmmoMoney);
    entry.Read("basicAmmo", info.m_basicAmmo);
    entry.Read("damagePerShot", info.m_damagePerShot);
    entry.Read("accuracy", info.m_accuracy);
    entry.Read("speed", info.m_speed);
    entry.Read("recoilControl", info.m_recoilControl);
    entry.Read("clip", info.m_clip);
    entry.Read("consecutiveShot", info.m_consecutiveShot);
    entry.Read("waitForReload", info.m_waitForReload);
    entry.Read("waitNextShot", info.m_waitNextShot);
    entry.Read("throwForce", info.m_throwForce);
    entry.Read("range", info.m_range);
    entry.Read("aimPointType", info.m_aimPointType);
    entry.Read("projectileCount", info.m_projectileCount);
    entry.Read("spreadAim", info.m_spreadAim);
    entry.Read("upAimRate", info.m_upAimRate);
    entry.Read("explosionScale", info.m_explosionScale);
    entry.Read("explosionRadius", info.m_explosionRadius);
    info.m_projectileType = ReadProjectileType(entry);

    const std::string picture = "images/weapons/" + ReplaceAll(modelKey, "arms@", "");
    info.m_WeaponImage = Image::Load(picture + ".png");
    info.m_ImageWhite = Image::Load(picture + "_white.png");
    info.Init();
}

void FillSoldierInfo(SoldierInfo& info, const std::string& soldierKey) {
    const Entry entry{kSoldiersFile, soldierKey};
    entry.Read("label", info.m_label);
    entry.Read("money", info.m_money);
    entry.Read("gold", info.m_gold);
    entry.Read("sellableLevel", info.m_sellableLevel);
    entry.Read("mentality", info.m_mentality);
    entry.Read("skill", info.m_skill);
    entry.Read("basicWeapon", info.m_basicWeaponName);

    info.m_soldierImage = Image::Load("images/squad/" + soldierKey + ".png");
    info.m_soldierImage1 = Image::Load("images/squad/" + soldierKey + "_hud.png");
}

}  // namespace dusk
