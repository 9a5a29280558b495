/*
 * Keeps two pools of ready-made markers and the running sums of the combo. Take lends an idle
 * marker, or grows the pool when there is none, and Deactivate brings it back under m_empty.
 * ShowCombo adds up the rewards and starts the banner's routines.
 */
#include "play/hud/EnemyUI.h"

#include "platform/core/Numbers.h"
#include "platform/ui/Picture.h"
#include "play/hud/Combo1.h"

namespace dusk {
namespace {

constexpr int kHeadShotMarkers = 20;
constexpr int kCriticalMarkers = 5;

}  // namespace

void EnemyUI::Wake() {
    instance = this;
    m_rectCombo->SetActive(false);
    m_empty = object().AddChild("EnemyUIs");
    for (int i = 0; i < kHeadShotMarkers; ++i) Grow(m_headShotUIList, *m_headShotUI);
    for (int i = 0; i < kCriticalMarkers; ++i) Grow(m_criticalUIList, *m_criticalUI);
}

Picture& EnemyUI::Grow(Pool& pool, const Template& marker) {
    Object& made = marker.Instantiate(m_empty);
    made.SetActive(false);
    // Refers to the Picture, not to the pool's entry, so it stays valid when the vector grows.
    return *pool.emplace_back(made.Require<Picture>());
}

Picture& EnemyUI::Take(Pool& pool, const Template& marker) {
    // One that was still lent out has gone with its enemy.
    std::erase_if(pool, [](const auto& picture) { return !picture; });
    // Asks for the marker's own switch: one hidden only because its enemy's bar is hidden is still
    // lent out.
    const auto idle = std::ranges::find_if(pool, [](const auto& picture) { return !picture->object().activeSelf(); });
    Picture& taken = idle != pool.end() ? **idle : Grow(pool, marker);
    taken.object().SetActive(true);
    return taken;
}

Picture& EnemyUI::ShowHeadShotUI() { return instance->Take(instance->m_headShotUIList, *instance->m_headShotUI); }
Picture& EnemyUI::ShowCriticalUI() { return instance->Take(instance->m_criticalUIList, *instance->m_criticalUI); }

void EnemyUI::Deactivate(Widget& rect) {
    rect.object().SetActive(false);
    // Taken off the enemy's bar, or it would be destroyed along with it.
    rect.object().SetParent(instance->m_empty, false);
}

void EnemyUI::ShowCombo(int count, int addCash, int addGold) {
    if (!instance) return;

    EnemyUI& ui = *instance;
    auto& banner = ui.m_rectCombo->Require<Combo1>();
    if (count > 0) {
        // The banner shows totals: rewards of 10 and then 20 appear as 10 and then 30.
        ui.m_sumCash = SaturatingAdd(ui.m_sumCash, addCash);
        ui.m_sumGold += addGold;
        ui.StartRoutine(banner.ProcShowCombo(count, ui.m_sumCash, ui.m_sumGold));
        return;
    }
    ui.m_sumCash = ui.m_sumGold = 0;
    // Resetting when no combo is shown starts no closing animation.
    if (banner.isShow) ui.StartRoutine(banner.ProcEndCombo());
}

}  // namespace dusk
