#include "play/session/PlayPoints1.h"

#include "platform/core/Numbers.h"

namespace dusk {
namespace {

constexpr int kStepsPerComboGold = 15;

}  // namespace

void PlayPoints1::Reset() {
    *this = {};
    m_comboCount1 = -1;
}

void PlayPoints1::KillEnemy(int score, int cash) {
    --m_remainEnemy;
    ++m_KillsCount;
    m_killPoint = SaturatingAdd(m_killPoint, score);
    m_killsCash = SaturatingAdd(m_killsCash, cash);
}

void PlayPoints1::AddHeadShotPoint(int point, int cash) {
    ++m_headshotCount;
    m_headshotPoint = SaturatingAdd(m_headshotPoint, point);
    m_headShotCash = SaturatingAdd(m_headShotCash, cash);
}

void PlayPoints1::AddComboPoint(int point, int& addCash, int& addGold) {
    if (++m_comboCount1 <= 0) return;

    ++m_sumComboCount1;
    if (m_comboCount1 % kStepsPerComboGold == 0) {
        addGold = 1;
    } else {
        const int base = SaturatingMultiply(3, point);
        const int streak = Truncate(float(SaturatingMultiply(base, m_comboCount1)) * 0.05f);
        addCash = SaturatingAdd(base, std::min(SaturatingMultiply(6, point), streak));
    }
    m_comboCash = SaturatingAdd(m_comboCash, addCash);
    m_comboGold += addGold;
}

}  // namespace dusk
