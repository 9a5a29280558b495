/*
 * Measures a fight while it is played and hands out the figures as shared data, so they can
 * outlive the component. Shots and damage report through callbacks set up in Start, and Frame adds
 * the time. Kills come only as a running total, so CreditNewKills gives whatever is new to the
 * side that has just fired, and Frame gives the rest to the player. Kills and time stop counting
 * when the play ends.
 */
#include "career/Scorekeeper.h"

#include "data/player/PersistentData.h"
#include "platform/scene/Scenes.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/EnemyManager.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/weapons/WeaponShooting.h"

namespace dusk {

// healthLost adds up too, so over several plays it can pass 1 and has to be divided by `plays`.
FightFigures& FightFigures::operator+=(const FightFigures& other) {
    plays += other.plays;
    defeats += other.defeats;
    playerKills += other.playerKills;
    squadKills += other.squadKills;
    seconds += other.seconds;
    pressedSeconds += other.pressedSeconds;
    healthLost += other.healthLost;
    ammoMoney += other.ammoMoney;
    return *this;
}

float FightFigures::playerShare() const { return float(playerKills) / float(std::max(playerKills + squadKills, 1)); }

std::shared_ptr<FightFigures> Scorekeeper::Watch() {
    return Scenes::CurrentRoot().AddChild("Scorekeeper").Add<Scorekeeper>().figures_;
}

bool Scorekeeper::IsPressed() {
    const auto isClose = [](const EnemyHealth* enemy) {
        return glm::distance(enemy->position(), GamePlayManager::m_DefensePoint->position()) < kClose;
    };
    return std::ranges::any_of(EnemyManager::m_enemys, isClose);
}

void Scorekeeper::Start() {
    startingMoney_ = PersistentData::money;
    for (WeaponShooting* shooter : Scenes::FindAll<WeaponShooting>()) {
        const bool isPlayer = shooter == GamePlayManager::instance->m_playerWeaponShooting.get();
        // A reference into the shared figures, so the callback can keep it beyond this loop.
        int& credit = isPlayer ? figures_->playerKills : figures_->squadKills;
        shooter->onShoot.Add({this, [this, &credit] { CreditNewKills(credit); }});
    }
    PlayerHealth::instance->onTakeDamage.Add({this, [this](int amount) {
                                                  const PlayerHealth& player = *PlayerHealth::instance;
                                                  const float share = float(amount) / float(player.m_healthCapacity +
                                                                                            player.m_armorCapacity);
                                                  // A hit of 30 against capacities of 100 and 100 adds
                                                  // 0.15; the cap holds one play to 1.
                                                  figures_->healthLost = std::min(figures_->healthLost + share, 1.0f);
                                              }});
}

void Scorekeeper::Frame() {
    if (GamePlayManager::isGamePlayEnd) return;
    // Before any gun has fired in this frame, so these fell to explosives, which only the player carries.
    CreditNewKills(figures_->playerKills);

    figures_->seconds += Time::Delta();
    if (IsPressed()) figures_->pressedSeconds += Time::Delta();
    // The net fall since Start, set anew each frame rather than added up.
    figures_->ammoMoney = startingMoney_ - PersistentData::money;
}

void Scorekeeper::CreditNewKills(int& credit) {
    if (GamePlayManager::isGamePlayEnd) return;  // the air strike's are nobody's
    const int kills = GamePlayManager::phasePoints.m_KillsCount;
    // With 5 credited and 8 killed, 3 are added and 8 is remembered, so no kill counts twice.
    credit += kills - std::exchange(creditedKills_, kills);
}

}  // namespace dusk
