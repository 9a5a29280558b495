#include "play/session/PlayerHealth.h"

#include "data/player/PersistentData.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ShowMobileUI.h"
#include "play/session/GamePlayManager.h"

namespace dusk {
namespace {

constexpr int kBonusPhaseHealth = 500;

}  // namespace

void PlayerHealth::Start() {
    m_healthCapacity = Phases::m_selectedPhase->isBonus() ? kBonusPhaseHealth : 20 * PersistentData::level() + 100;
    m_armorCapacity = PersistentData::armorCapacity;
    m_playerAudio = object().Require<SoundSource>();
    SetHelth();

    onDeath.Add([] { GamePlayManager::instance->EndPhase(PlayOutcome::failed, true); });
    onTakeDamage.Add([](int) { ShowMobileUI::SetHealthArmor(); });
}

void PlayerHealth::TakeDamage(int amount, SoundClipPtr attackClip, int screenEffectIdx, float attackAlpha) {
    if (m_isDead) return;

    (m_currentArmor > 0 ? m_currentArmor : m_currentHealth) -= amount;
    onTakeDamage(amount);
    m_playerAudio->Play(std::move(attackClip));
    if (m_currentHealth <= 0) Death();
    PlayUIManager::ShowDamageImage(screenEffectIdx, attackAlpha);
}

void PlayerHealth::SetHelth() {
    m_currentHealth = m_healthCapacity;
    m_currentArmor = m_armorCapacity;
    ShowMobileUI::ResetHealth(m_healthCapacity);
    ShowMobileUI::ResetArmor(m_armorCapacity);
}

void PlayerHealth::Death() {
    m_isDead = true;
    onDeath();
}

}  // namespace dusk
