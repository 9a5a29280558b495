// What EnemyHealth shows on the screen: the floating bar, and the banners that rise from it.

#include "platform/core/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "play/enemies/EnemyHealth.h"
#include "play/enemies/PlayCamera.h"
#include "play/hud/EnemyUI.h"

namespace dusk {
namespace {

constexpr float kTick = 0.02f;        // seconds
constexpr float kBarLifetime = 0.5f;  // seconds after the last hit
constexpr float kBannerTop = 150;     // canvas units above the bar

}  // namespace

Routine EnemyHealth::ShowHealthUI() {
    if (!isShowHealthUI) {
        isShowHealthUI = true;
        const float distance = glm::distance(position(), PlayCamera().object().position());
        // Nearer enemies get a bigger bar: at distance 2.3 the scale is 1.5, and from 23 on it
        // stays at 0.6. It is worked out once per showing, so the bar keeps its size while hits
        // follow each other.
        const float scale = std::clamp(2.3f / distance + 0.5f, 0.6f, 2.0f);
        m_healthUI->SetLocalScale({scale, scale, 1});
        // The smaller the bar, the higher it sits: scale 0.6 lifts it by about 0.58, scale 2 by
        // nothing. The point then stays fixed in the world until the bar is next opened.
        m_topHealthUI = m_headCollider.at(0)->bounds().center + kUp * (1 / scale - 0.5f) * 0.5f;
        KeepScreenPosition(m_topHealthUI);
        m_zombieHealthSlider->object().SetActive(true);
    }

    // The newest hit owns the bar. An older run finds a different m_DamageTime and leaves without
    // hiding it; isShowHealthUI stays true, so the new run skips the set-up.
    const float hitAt = m_DamageTime = Time::Now();
    while (Time::Now() - hitAt <= kBarLifetime) {
        co_await Seconds(kTick);
        KeepScreenPosition(m_topHealthUI);
        if (m_DamageTime != hitAt) co_return;
    }
    if (m_zombieHealthSlider) m_zombieHealthSlider->object().SetActive(false);
    isShowHealthUI = false;
}

void EnemyHealth::KeepScreenPosition(Vec3 posion) {
    const Vec3 point = PlayCamera().ToScreen(posion);
    const bool isOnScreen = point.z >= 0 && point.x >= 0 && point.x <= float(Screen::width) && point.y >= 0 &&
                            point.y <= float(Screen::height);
    // Outside the screen, or with a negative z, the bar is hidden and keeps its last place.
    // Banners hang on m_healthUI and so hide with it.
    if (isOnScreen) m_healthUI->Require<Widget>().SetScreenPosition(Vec2(point));
    m_healthUI->SetActive(isOnScreen);
}

Routine EnemyHealth::CriticalUIEffect() {
    const Ref<Picture> banner = EnemyUI::ShowCriticalUI();
    banner->color.a = 0;  // until it has its place
    co_await Seconds(kTick);
    const Vec2 size(250, 30);
    co_await PlayBanner(banner, 30, size);
}

Routine EnemyHealth::HeadShotUIEffect(int headShotCash) {
    const Ref<Picture> banner = EnemyUI::ShowHeadShotUI();
    const bool pays = GamePlayManager::m_preDoneLevel <= 0 && headShotCash > 0;
    Object& money = banner->object().Child("txtMoney");
    money.Require<Label>().text = "+" + std::to_string(headShotCash);
    money.SetActive(pays);
    banner->object().Child("imgMoney").SetActive(pays);
    banner->color = Color(1);
    const Vec2 size(300, 40);
    co_await PlayBanner(banner, 80, size);
}

// Pops up at height y above the bar, holds, and then rises ever faster as it fades.
Routine EnemyHealth::PlayBanner(Ref<Picture> banner, float y, Vec2 size) {
    const Ref<Widget> rect = banner->widget();
    banner->object().SetParent(m_healthUI, false);
    banner->object().SetLocalScale(Vec3(1));
    rect->position = {0, y};
    banner->color.a = 1;

    float lastStep = Time::Now();
    const auto sinceLastStep = [&lastStep] { return Time::Now() - std::exchange(lastStep, Time::Now()); };
    // Growing from 0.7 at 5 a second, the banner needs about 0.06 seconds.
    for (float growth = 0.7f; growth < 1; growth += 5 * sinceLastStep()) {
        rect->size = size * growth;
        co_await Seconds(kTick);
    }
    co_await Seconds(0.1f);
    rect->size = size;

    // Restarted here, or the 0.1 second hold would count as five ticks of fading in the first
    // step.
    lastStep = Time::Now();
    for (float step = 0; rect->position.y < kBannerTop; ++step) {
        co_await Seconds(kTick);
        const float ticks = sinceLastStep() / kTick;
        // With one tick per turn the rises are 0, 1, 2 and so on times m_ascendSpeed, while the
        // alpha runs out after 20 ticks.
        rect->position.y += step * m_ascendSpeed * ticks;
        banner->color.a = std::max(banner->color.a - 0.05f * ticks, 0.0f);
    }
    EnemyUI::Deactivate(*rect);
}

}  // namespace dusk
