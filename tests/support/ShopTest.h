#pragma once

#include "menus/UIManager.h"
#include "shell/Audio1.h"
#include "support/DriveProcess.h"
#include "support/MenuScreensTest.h"

namespace dusk {

// The main screen, for a player with two SMGs, one of them in his first hand.
class ShopTest : public MenuScreensTest {
protected:
    using Purse = std::pair<int, int>;  // money, gold

    static Purse purse() { return {PersistentData::money, PersistentData::gold}; }
    void Fund(int money, int gold) { Do("set money " + std::to_string(money) + "\nset gold " + std::to_string(gold)); }

    static OwnedWeapons::ItemPtr Weapon(const char* key) { return ItemManager::ownedWeapons->GetItemByModelKey(key); }
    static OwnedSoldiers::ItemPtr Member(const char* key) { return ItemManager::ownedSoldiers->GetItemByModelKey(key); }

    // A component of the menus, shown or not.
    template <class Screen>
    static Screen& Find() {
        return *Ref<Screen>(UIManager::instance->object().GetInChildren<Screen>());
    }
    template <class Screen>
    static bool IsOpen() {
        return Find<Screen>().isLive();
    }

    // Whether the failure sound is the last that was played. Asking forgets it.
    static bool WasRefused() {
        return std::exchange(Audio1::instance->m_fx->clip, nullptr) == Audio1::instance->m_failure1;
    }

    // What another process finds in the saves.
    nlohmann::json StateAfterRestart() { return DriveProcess(sandbox.path()).Do("until scene _Main_NonPlay\nstate"); }
};

}  // namespace dusk
