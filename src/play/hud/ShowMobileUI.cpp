/*
 * Static setters pass numbers to the widgets of the one instance that Wake registers, so they must
 * not be called before it. The enemy slider and its text serve two kinds of play, counting either
 * enemies or seconds: the Reset calls set the maximum, and the Set calls move the value below it.
 * SetBullet fetches its own figures and also starts or stops the flicker, a routine that fades the
 * bullet pictures out and in while no ammunition is left.
 */
#include "play/hud/ShowMobileUI.h"

#include <fmt/core.h>

#include "data/catalogue/SoldierInfo.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "play/hud/PlayUIManager.h"
#include "play/session/GamePlayManager.h"
#include "play/session/PlayerHealth.h"
#include "play/weapons/WeaponShooting.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

constexpr int kCountdownSeconds = 10;

// The maximum goes first, so that the new value is not set against an old and perhaps smaller
// limit.
void Refill(Slider& bar, float maximum) {
    bar.SetMaximum(maximum);
    bar.SetValue(maximum);
}

}  // namespace

void ShowMobileUI::Wake() {
    if (!Phases::m_selectedPhase) return;

    instance = this;
    m_txtBomb = object().Child("BtnBomb/Text").Require<Label>();
    m_addBomb = object().Child("BtnBomb/ImageAdd");
    // Static, so it could still be true from the last play, and FlickerAmmoOut would then take the
    // flicker for running and not start it.
    isWorkingFlickerAmmoOut = false;

    m_txtRemainTime->color = Rgb(0xE52F2F);
    m_txtRemainTime->style.size = 60;
    m_txtRemainTime->object().SetActive(false);

    m_btnAddAmmo->onClick.Add([] {
        Audio1::PlayMenuSelected1();
        PlayUIManager::AddAmmo();
    });
    if (Phases::m_selectedPhase->isBonus()) {
        m_btnAddAmmo->object().SetActive(false);
        m_txtBullet->widget().position.x = 0;
    }
    // Before Start: a gun that is empty from the outset flickers as soon as it is taken in hand.
    for (Picture* picture : m_hudBullet->GetAllInChildren<Picture>()) {
        // The original colour is kept beside each picture, because the flicker overwrites the
        // alpha and needs the full value to scale from and return to.
        if (picture->image) m_bulletUIColors.emplace_back(picture, picture->color);
    }
}

void ShowMobileUI::Start() {
    const bool isSurvival = Phases::m_selectedPhase->m_playType == PhaseInfo::playTypeEnum::timeKeep;
    m_enemyIcon1->SetActive(!isSurvival);
    m_enemyIcon2->SetActive(isSurvival);
    SetSoldiers();
}

void ShowMobileUI::SetSoldiers() {
    const auto& squad = GamePlayManager::m_soldiers;
    // Goes through the frames and not the squad: with three frames and two soldiers the third
    // frame is hidden, and soldiers beyond the last frame are not shown.
    for (size_t i = 0; i < instance->m_HUDMembers.size(); ++i) {
        Picture& portrait = *instance->m_HUDMembers[i];
        portrait.object().parent()->SetActive(i < squad.size());
        if (i < squad.size()) portrait.image = squad[i].m_soldier->sInfo()->m_soldierImage1;
    }
}

void ShowMobileUI::ResetHealth(int val) { Refill(*instance->m_sliderHealth, float(val)); }
void ShowMobileUI::ResetArmor(int val) { Refill(*instance->m_sliderArmor, float(val)); }
void ShowMobileUI::SetHealth(int val) { instance->m_sliderHealth->SetValue(float(val)); }
void ShowMobileUI::SetArmor(int val) { instance->m_sliderArmor->SetValue(float(val)); }

void ShowMobileUI::SetHealthArmor() {
    SetHealth(PlayerHealth::instance->m_currentHealth);
    SetArmor(PlayerHealth::instance->m_currentArmor);
}

void ShowMobileUI::ResetRemainEnemy(int val) {
    instance->m_sliderEnemy->SetMaximum(float(val));
    SetRemainEnemy(val);
}

void ShowMobileUI::SetRemainEnemy(int val) {
    instance->m_sliderEnemy->SetValue(float(val));
    // The total is read back from the slider, so ResetRemainEnemy must have set it first. With 12
    // left of 30 the text is "12 / 30".
    instance->m_txtEnemy->text = fmt::format("{} / {}", val, Truncate(instance->m_sliderEnemy->maximum()));
}

void ShowMobileUI::SetRemainEnemy() { SetRemainEnemy(GamePlayManager::phasePoints.m_remainEnemy); }

void ShowMobileUI::ResetRemainTime(float second) {
    instance->m_sliderEnemy->SetMaximum(second);
    SetRemainTime(second);
}

void ShowMobileUI::SetRemainTime(float second) {
    ShowMobileUI& hud = *instance;
    const int whole = std::max(Truncate(second), 0);
    // Redraws only when the whole second changes: 65.9 and 65.2 both count as 65 and read "1 :
    // 05". The stored value starts at -1, which a count held at 0 or above cannot equal, so the
    // first call draws.
    if (std::exchange(hud.preRemainTime, whole) == whole) return;

    hud.m_sliderEnemy->SetValue(second);
    hud.m_txtEnemy->text = fmt::format("{} : {:02}", whole / 60, whole % 60);
    // From 10 seconds down the large text appears and repeats the small one.
    if (whole <= kCountdownSeconds) {
        hud.m_txtRemainTime->text = hud.m_txtEnemy->text;
        hud.m_txtRemainTime->object().SetActive(true);
    }
}

void ShowMobileUI::SetBullet() {
    const auto& inHand = GamePlayManager::instance->m_playerWeaponShooting->m_equipedWeapon;
    if (!inHand) return;

    const int magazine = inHand->play.m_ammoRemain;
    const int reserve = inHand->m_oWeapon->ammo;
    // Magazine and reserve must both be used up: an empty magazine with 30 in reserve does not
    // flicker.
    FlickerAmmoOut(SaturatingAdd(magazine, reserve) <= 0);
    SetBullet(magazine, reserve);
}

void ShowMobileUI::SetBullet(int clipAmmo, int totalAmmo) {
    instance->m_txtBullet->text = fmt::format("{} / {}", clipAmmo, totalAmmo);
}

void ShowMobileUI::FlickerAmmoOut(bool working) {
    // Acts only on a change, since ammunition may be reported many times in the same state and a
    // second routine would step the same counter twice as fast.
    if (std::exchange(isWorkingFlickerAmmoOut, working) == working) return;

    ShowMobileUI& hud = *instance;
    if (working) {
        hud.flicker_ = hud.StartRoutine(hud.ProcFlickerAmmoOut());
        return;
    }
    hud.flicker_.Stop();
    // The routine may have been stopped half faded, so the pictures are put back to their full
    // stored alpha.
    hud.m_transparency = m_maxTransparency;
    hud.ShowTransparency();
}

Routine ShowMobileUI::ProcFlickerAmmoOut() {
    while (true) {
        // The counter walks between 6, fully visible, and 0, invisible, one unit every 0.05 s, so
        // a fade out and in again takes 0.6 s. The direction turns before the step is taken, which
        // keeps the counter within 0 to 6.
        if (m_transparency >= m_maxTransparency) m_operator = -1;
        if (m_transparency <= 0) m_operator = 1;
        m_transparency += m_operator;
        ShowTransparency();
        co_await Seconds(0.05f);
    }
}

void ShowMobileUI::ShowTransparency() {
    for (const auto& [picture, color] : m_bulletUIColors) {
        // At 3 of 6, a picture with a stored alpha of 0.8 gets 0.4. The cast to float keeps the
        // division from dropping the fraction.
        picture->color.a = color.a * float(m_transparency) / m_maxTransparency;
    }
}

void ShowMobileUI::SetSelectedWeapon(ImagePtr img, const std::string& /*val*/) {
    instance->m_imgSelectedWeapon->image = std::move(img);
}

void ShowMobileUI::SetRemainBomb(int val) {
    // With no bombs left, the add picture takes the place of the number.
    instance->m_addBomb->SetActive(val <= 0);
    instance->m_txtBomb->object().SetActive(val > 0);
    instance->m_txtBomb->text = std::to_string(val);
}

void ShowMobileUI::SetShowSwitchAimPoint(bool isShow) {
    instance->object().Child("BtnSwitchAimPoint").SetActive(isShow);
}

}  // namespace dusk
