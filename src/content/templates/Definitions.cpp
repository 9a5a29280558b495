/*
 * Fills the components of weapons, squad members and enemies with values from three JSON tables,
 * one for each kind. A table is read when it is first asked for and then kept, so later lookups
 * cost no file access. Each fill function names one entry by table and key and then reads its
 * fields one by one straight into the component. What the component holds beforehand therefore
 * serves as the default, and any problem with the data ends in a FatalError that tells the file,
 * the entry and the field.
 */
#include "content/templates/Definitions.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/catalogue/SoldierInfo.h"
#include "data/catalogue/WeaponInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "play/enemies/EnemyAttack.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyMovement.h"
#include "play/session/PlayerHealth.h"

namespace dusk {
namespace {

constexpr const char* kWeaponsFile = "data/weapons.json";
constexpr const char* kSoldiersFile = "data/soldiers.json";
constexpr const char* kEnemiesFile = "data/enemies.json";

// The reference stays good while other tables are added, because a std::map does not move its
// elements. Nothing here locks the map, so calls must not come from several threads at once.
const nlohmann::json& Table(const std::string& file) {
    static std::map<std::string, nlohmann::json> tables;
    // The right side is evaluated first, so a read that throws leaves no empty table behind to be
    // taken for a loaded one.
    if (!tables.contains(file)) tables[file] = ReadJsonAsset(file);
    return tables[file];
}

std::vector<std::string> KeysOf(const std::string& file) {
    std::vector<std::string> keys;
    // A plain nlohmann::json object keeps its keys sorted, so the names come out in alphabetical
    // order and not in the order of the file.
    for (const auto& entry : Table(file).items()) keys.push_back(entry.key());
    return keys;
}

struct Entry {
    template <class T>
    void Read(const char* name, T& field) const {
        try {
            // A missing entry makes at() throw, whereas a missing field makes value() give back
            // what the field holds now. The field must therefore be initialised before the call. A
            // value of the wrong type throws too.
            field = Table(file).at(key).value(name, field);
        } catch (const nlohmann::json::exception& error) {
            Fail(name, error.what());
        }
    }

    [[noreturn]] void Fail(const char* name, const char* problem) const {
        throw FatalError(fmt::format("assets/{}: \"{}\" of \"{}\": {}", file, name, key, problem));
    }

    // The path below assets/, which is also the key under which the table is kept.
    std::string file;
    std::string key;
};

WeaponInfo::ProjectileTypeEnum ReadProjectileType(const Entry& entry) {
    // Taken when the entry names no type. A name that is none of the three ends in Fail, which
    // never returns, so the function needs no return at its end.
    std::string type = "bullet";
    entry.Read("projectileType", type);
    if (type == "bullet") return WeaponInfo::ProjectileTypeEnum::bullet;
    if (type == "grenade") return WeaponInfo::ProjectileTypeEnum::grenade;
    if (type == "rocket") return WeaponInfo::ProjectileTypeEnum::rocket;
    entry.Fail("projectileType", "it must be bullet, grenade or rocket");
}

// Each kind of strike has its sound and its marks on the screen.
void ReadStrikes(const Entry& entry, EnemyAttack& attack) {
    std::vector<std::string> strikes;
    entry.Read("strikes", strikes);
    if (strikes.empty()) entry.Fail("strikes", "it must list at least one");
    for (const std::string& strike : strikes) {
        // Both lists are appended to, so the attack should come with them empty. They do not run
        // in step: a strike adds one sound but one or two marks, so "bite" and one clawing strike
        // give two sounds and three marks.
        attack.m_attackClips.push_back(SoundClip::Load("sounds/enemies/strike_" + strike + ".ogg"));
        if (strike == "bite" || strike == "dog") {
            attack.m_attackScreenIdxs.push_back(HitOverlay::kBite);
        } else {
            attack.m_attackScreenIdxs.push_back(HitOverlay::kClawLeft);
            attack.m_attackScreenIdxs.push_back(HitOverlay::kClawRight);
        }
    }
}

}  // namespace

std::vector<std::string> AuthoredWeaponKeys() { return KeysOf(kWeaponsFile); }

std::vector<std::string> AuthoredSoldierKeys() { return KeysOf(kSoldiersFile); }

std::vector<std::string> AuthoredEnemyNames() { return KeysOf(kEnemiesFile); }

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

    // The pictures are named by the key without its "arms@": a key "arms@x" loads
    // images/weapons/x.png and images/weapons/x_white.png.
    const std::string picture = "images/weapons/" + ReplaceAll(modelKey, "arms@", "");
    info.m_WeaponImage = Image::Load(picture + ".png");
    info.m_ImageWhite = Image::Load(picture + "_white.png");
    // Runs last, once all fields and both pictures are set. A field read after this line would
    // come too late for it.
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

    // Here the key goes into the file names unchanged, so the pictures must be named exactly as
    // the entry is.
    info.m_soldierImage = Image::Load("images/squad/" + soldierKey + ".png");
    info.m_soldierImage1 = Image::Load("images/squad/" + soldierKey + "_hud.png");
}

void FillEnemy(EnemyHealth& health, EnemyMovement& movement, EnemyAttack& attack, const std::string& name) {
    // One entry feeds three components, so its field names share a single space: "speed" belongs
    // to the movement and "damage" to the attack.
    const Entry entry{kEnemiesFile, name};
    entry.Read("health", health.m_startingHealth);
    entry.Read("score", health.m_scoreValue);
    entry.Read("headShotRate", health.m_HeadShotRate);
    entry.Read("turnsWhenHit", health.m_IsRotateByHit);
    entry.Read("speed", movement.m_basicSpeed);
    entry.Read("speedUp", movement.m_speedUpRate);
    entry.Read("hitPause", movement.m_hitPauseWlakTime);
    entry.Read("damage", attack.m_attackDamage);
    entry.Read("attackEvery", attack.m_timeBetweenAttacks);
    ReadStrikes(entry, attack);
}

}  // namespace dusk
