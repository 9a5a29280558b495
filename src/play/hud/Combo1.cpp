/*
 * Animates the combo banner: ProcShowCombo pops it in with the count and the sums, and
 * ProcEndCombo lets it rise and fade before switching it off. Each routine numbers its runs, so
 * that a newer run of the same kind makes the older one leave at its next step.
 */
#include "play/hud/Combo1.h"

#include "platform/core/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "play/hud/Stopwatch.h"

namespace dusk {
namespace {

constexpr float kRestHeight = -150;
constexpr float kGoneHeight = -50;
constexpr float m_ascendSpeed = 0.2f;

void ShowAmount(Picture& icon, Label& label, int amount) {
    icon.object().SetActive(amount > 0);
    label.object().SetActive(amount > 0);
    label.text = FormatAmount(amount);
}

}  // namespace

Routine Combo1::ProcShowCombo(int count, int cash, int gold) {
    isShow = true;
    object().SetActive(true);
    m_rect->position.y = kRestHeight;
    m_txtCombo->text = std::to_string(count) + "\nCombo";
    SetAlpha(1);
    ShowAmount(*imgCash, *txtCash, cash);
    ShowAmount(*imgGold, *txtGold, gold);

    const int thisShow = ++latestShow_;
    Stopwatch watch;
    for (float progress = 0; progress < 0.3f; progress += watch.Lap() * 5) {
        object().SetLocalScale(Vec3(1.3f - progress));
        // The scale falls from 1.3 towards 1 while the count's alpha climbs from 0.2 towards 0.5;
        // the lines after the loop set the exact final values.
        m_txtCombo->color.a = 0.2f + progress;
        co_await Seconds(kAnimationStep);
        if (thisShow != latestShow_) co_return;
    }
    object().SetLocalScale(Vec3(1));
    m_txtCombo->color.a = 1;
}

Routine Combo1::ProcEndCombo() {
    isShow = false;
    const int thisEnd = ++latestEnd_;
    float y = kRestHeight;
    float alpha = 1;
    Stopwatch watch;
    for (int step = 0; y < kGoneHeight; ++step) {
        m_rect->position.y = y;
        SetAlpha(Clamp01(alpha));
        co_await Seconds(kAnimationStep);
        if (thisEnd != latestEnd_) co_return;

        const float steps = watch.LapSteps();
        // The rise gets faster with each turn. At one step per turn, 33 turns lift it by 105.6,
        // past the 100 it has to go, and the alpha is then about 0.34.
        y += float(step) * m_ascendSpeed * steps;
        alpha -= 0.02f * steps;
    }
    object().SetActive(false);
}

void Combo1::SetAlpha(float alpha) {
    for (const auto& label : {m_txtCombo, m_txtCombo1, txtCash, txtGold}) label->color.a = alpha;
    for (const auto& icon : {imgCash, imgGold}) icon->color.a = alpha;
}

}  // namespace dusk
