#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

class Button;
class Label;
class Picture;
class Slider;

// The heads-up display.
class ShowMobileUI : public Component {
public:
    static inline Ref<ShowMobileUI> instance;
    static inline bool isWorkingFlickerAmmoOut = false;

    std::vector<Ref<Picture>> m_HUDMembers;  // each under a frame of its own
    Ref<Label> m_txtRemainTime;              // the last ten seconds, large
    Ref<Label> m_txtBullet;
    Ref<Object> m_hudBullet;
    Ref<Button> m_btnAddAmmo;
    Ref<Slider> m_sliderArmor;
    Ref<Slider> m_sliderHealth;
    Ref<Slider> m_sliderEnemy;  // the enemies or the time that remain
    Ref<Label> m_txtEnemy;
    Ref<Object> m_enemyIcon1;  // elimination
    Ref<Object> m_enemyIcon2;  // survival
    Ref<Picture> m_imgSelectedWeapon;

    void Wake() override;
    void Start() override;

    static void ResetHealth(int val);
    static void ResetArmor(int val);
    static void SetHealth(int val);
    static void SetArmor(int val);
    static void SetHealthArmor();

    static void ResetRemainEnemy(int val);
    static void SetRemainEnemy(int val);
    static void SetRemainEnemy();
    static void ResetRemainTime(float second);
    static void SetRemainTime(float second);

    // From the player's weapon in hand; nothing while he has none.
    static void SetBullet();
    static void SetBullet(int clipAmmo, int totalAmmo);
    static void FlickerAmmoOut(bool working);
    // The weapon's name is not shown.
    static void SetSelectedWeapon(ImagePtr img, const std::string& val);
    static void SetRemainBomb(int val);
    static void SetShowSwitchAimPoint(bool isShow);
    static void SetSoldiers();

private:
    static constexpr int m_maxTransparency = 6;

    Routine ProcFlickerAmmoOut();
    void ShowTransparency();

    Ref<Label> m_txtBomb;
    Ref<Object> m_addBomb;
    std::vector<std::pair<Ref<Picture>, Color>> m_bulletUIColors;
    int preRemainTime = -1;
    int m_transparency = 0;
    int m_operator = 1;
    RunningRoutine flicker_;
};

}  // namespace dusk
