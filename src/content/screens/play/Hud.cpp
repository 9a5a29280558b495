/*
 * Builds the display of a running game on a given canvas: health, squad, objective and weapon
 * along the top, the controls at the lower right. Two components share the object MobileUI:
 * ShowMobileUI is given the readouts, MobileInputUI the controls. AddHud sets the order of the
 * layers, with the hit overlay first and the hit markers, the score and the banner after the
 * controls. Labels and portraits start empty, and only the places for them are made here.
 */
#include "content/screens/play/Hud.h"

#include "content/screens/kit/Controls.h"
#include "content/screens/play/HudBanners.h"
#include "platform/core/Device.h"
#include "play/hud/MobileInputUI.h"
#include "play/hud/ShowMobileUI.h"

namespace dusk {
namespace {

using namespace ui;

constexpr float kEdge = 18;  // between the screen's edge and what lies along it
constexpr int kPortraits = 6;

Picture& AddPlate(Parent parent, std::string name, const Box& box) {
    return AddSkin(parent, std::move(name), box, kRoundedSkin, Faded(kInk, 0.7f));
}

// Names the key that works a button, where there is a keyboard.
void AddKeyCap(Parent button, const std::string& key) {
    if (Device::inputMode != InputMode::mouse) return;
    // Grows with the text: 18 + 11 = 29 wide for B, 18 + 55 = 73 for SPACE.
    const Vec2 size{18 + 11 * float(key.size()), 24};
    const Picture& cap = AddSkin(button, "KeyCap", At(kBottom, {0, -6}, size), kRoundedSkin, Faded(kBone, 0.92f));
    AddLabel(cap, "Key", Fill(), key, kStrong.Sized(15).Tinted(kInk));
}

void AddVitals(ShowMobileUI& hud) {
    const Picture& plate = AddPlate(hud, "Vitals", At(kTopLeft, {kEdge, -kEdge}, {312, 68}));
    AddIcon(plate, "IconHealth", At(kTopLeft, {10, -8}, {30, 30}), "heart", kBlood);
    hud.m_sliderHealth = AddBar(plate, "SliderHealth", At(kTopLeft, {48, -12}, {252, 22}), kBlood);
    AddIcon(plate, "IconArmor", At(kTopLeft, {15, -41}, {20, 20}), "shield", kSteel);
    hud.m_sliderArmor = AddBar(plate, "SliderArmor", At(kTopLeft, {48, -43}, {252, 14}), kSteel);

    // Six portraits of 47 and five gaps of 6 make 312, the width of the plate above. Another
    // portrait would need smaller ones or a wider row.
    Object& squad = AddRow(hud, "HUDMembers", At(kTopLeft, {kEdge, -94}, {312, 47}), 6, Align::Start);
    for (int slot = 1; slot <= kPortraits; ++slot) {
        const Picture& frame = AddPlate(squad, "Member" + std::to_string(slot), Sized(47, 47));
        // Added in order of slot, so index 0 of the list is Member1. The picture is null until one
        // is set.
        hud.m_HUDMembers.emplace_back(AddPicture(frame, "Portrait", Fill(2), nullptr, Picture::Fit::Cover));
    }
}

void AddObjective(ShowMobileUI& hud) {
    const Picture& plate = AddPlate(hud, "Objective", At(kTop, {0, -kEdge}, {232, 68}));
    // Both icons are put in this one box and both start visible, so one has to be hidden for the
    // other to be read.
    const Box iconBox = At(kMidLeft, {12, 0}, {42, 42});
    hud.m_enemyIcon1 = AddIcon(plate, "IconEnemies", iconBox, "skull").object();
    hud.m_enemyIcon2 = AddIcon(plate, "IconTime", iconBox, "clock").object();
    hud.m_txtEnemy = AddLabel(plate, "TxtEnemy", Fill(62, 4, 12, 24), "", kNumber.Sized(34));
    hud.m_sliderEnemy = AddBar(plate, "SliderEnemy", AlongBottom(12, 11).Inset(62, 0, 12, 0));
    hud.m_txtRemainTime = AddLabel(hud, "TxtRemainTime", At(kTop, {0, -96}, {300, 76}), "", kNumber.Outlined(2));
}

void AddWeapon(ShowMobileUI& hud) {
    // The pause button takes 18 to 86 from the right, so this plate begins at 18 + 76 = 94. It
    // ends at 94 + 212 = 306, in line with the ammo plate below: 18 + 288.
    Picture& gun = AddPlate(hud, "BtnSwitchWeapon", At(kTopRight, {-kEdge - 76, -kEdge}, {212, 68}));
    gun.object().Add<Button>();
    hud.m_imgSelectedWeapon = AddPicture(gun, "ImgWeapon", Fill(8, -2, 50, -2), nullptr, Picture::Fit::Contain, kBone);
    AddIcon(gun, "Icon", At(kMidRight, {-12, 0}, {32, 32}), "switch", kEmber);

    const Picture& ammo = AddPlate(hud, "Ammo", At(kTopRight, {-kEdge, -94}, {288, 60}));
    hud.m_hudBullet = AddGroup(ammo, "HUDBullet", At(kMidLeft, {12, 0}, {38, 38}));
    AddIcon(*hud.m_hudBullet, "Icon", Fill(), "ammo", kGold);
    hud.m_txtBullet = AddLabel(ammo, "TxtBullet", At(kCentre, {-8, 0}, {170, 52}), "", kNumber.Sized(40));
    hud.m_btnAddAmmo = AddRoundButton(ammo, "BtnAddAmmo", At(kMidRight, {-2, 0}, {58, 58}), "plus");
}

void AddFireButton(Parent hud) {
    Button& fire = AddRoundButton(hud, "BtnFire", At(kBottomRight, {-30, 44}, {176, 176}), "fire");
    AddWash(fire, "Ring", Fill(3), "ui/ring", Faded(kEmber, 0.9f));
    fire.object().Add<PointerTrigger>();
    AddKeyCap(fire, "SPACE");
}

void AddBombButton(MobileInputUI& input) {
    const Button& bomb = AddRoundButton(input, "BtnBomb", At(kBottomRight, {-196, 176}, {96, 96}), "grenade");
    // The count and the plus share this badge. The plus is added later and covers the count while
    // it shows.
    const Box badgeBox = At(kTopRight, {4, 4}, {38, 38});
    AddWash(bomb, "Badge", badgeBox, "ui/disc", kEmber);
    AddLabel(bomb, "Text", badgeBox.Inset(4, 2), "", kNumber.Sized(26));

    // Made without a box, so it fills the whole bomb button and not just the badge. The button
    // that gets more bombs is on this group and comes and goes with it.
    Object& add = AddGroup(bomb, "ImageAdd");
    AddIcon(add, "Icon", badgeBox.Inset(7, 7), "plus");
    input.btnAddBomb = add.Add<Button>();
    AddKeyCap(bomb, "B");
}

void AddDesktopLegend(Parent hud) {
    const Picture& strip =
        AddWash(hud, "Legend", At(kBottomLeft, {}, {940, 34}), "ui/gradient_left", Faded(kInk, 0.95f));
    // Keeps clear of the last 200 of the strip, towards which the wash fades.
    AddText(strip, "TxtControls", Fill(kEdge, 2, 200, 2), "hud_controls", kBody.Sized(19).Left());
}

// All within the right quarter of the screen, which does not aim.
void AddControls(MobileInputUI& input) {
    Object& pause = AddGroup(input, "HUDPause", At(kTopRight, {-kEdge, -kEdge}, {68, 68}));
    AddKeyCap(AddRoundButton(pause, "BtnHudPause", Fill(), "pause"), "ESC");

    AddFireButton(input);
    AddBombButton(input);
    // This button reaches furthest left, 220 + 96 = 316 from the right edge. For it to stay within
    // the quarter, the canvas must be at least 4 * 316 = 1264 wide. Like most buttons here it is
    // stored in no field, so its name is the handle this code leaves on it.
    AddRoundButton(input, "BtnReload", At(kBottomRight, {-220, 36}, {96, 96}), "reload");
    AddRoundButton(input, "BtnSwitchAimPoint", At(kBottomRight, {-50, 246}, {96, 96}), "turn");

    if (Device::inputMode == InputMode::mouse) AddDesktopLegend(input);
}

}  // namespace

Object& AddHud(Object& canvas, PlayUIManager& manager) {
    // Goes in first so that the controls and readouts lie over it.
    AddHitOverlay(canvas, manager);

    Object& controls = AddGroup(canvas, "MobileUI");
    auto& hud = controls.Add<ShowMobileUI>();
    AddVitals(hud);
    AddObjective(hud);
    AddWeapon(hud);
    AddControls(controls.Add<MobileInputUI>());

    AddHitMarkers(canvas);
    AddEndlessScore(canvas, manager);
    AddCentreBanner(canvas, manager);
    // Gives back the object with both components, apart from the overlay, the markers, the score
    // and the banner, which hang on the canvas and do not follow when it is hidden.
    return controls;
}

}  // namespace dusk
