/*
 * Hangs four independent groups under the canvas and wires each one to the component or manager
 * that works with it. A builder adds its objects first and then stores references to them in
 * fields. The overlay, the endless score and the centre banner are also handed to the
 * PlayUIManager, while the hit markers are wired through EnemyUI alone.
 */
#include "content/screens/play/HudBanners.h"

#include "content/screens/kit/Basics.h"
#include "play/hud/Combo1.h"
#include "play/hud/EndlessPlayUI.h"
#include "play/hud/EnemyUI.h"
#include "play/hud/MarkerFade.h"
#include "play/hud/PlayUIManager.h"
#include "play/hud/ScreenEffect.h"

namespace dusk {
namespace {

using namespace ui;

// Makes seven frames from four pictures: 1, 2, 3 and then 4 four times, so the last picture fills
// four of the seven steps. "claw_left" begins with effects/claw_left_1 and ends on
// effects/claw_left_4.
ScreenEffect::Sprites WoundFrames(const std::string& wound) {
    ScreenEffect::Sprites frames;
    for (const int frame : {1, 2, 3, 4, 4, 4, 4}) {
        frames.items.push_back(Sprite("effects/" + wound + "_" + std::to_string(frame)));
    }
    return frames;
}

void BuildHeadShotMarker(Object& marker) {
    SetBox(marker, Sized(300, 40));
    auto& icon = marker.Add<Picture>();
    icon.image = Sprite("icons/headshot");
    icon.fit = Picture::Fit::Contain;
    marker.Add<MarkerFade>();

    const TextLook look = kNumber.Sized(40).Outlined(2);
    // Spans are fractions of the 300 by 40 marker. The caption ends at 126 and the money icon
    // starts at 174, which keeps the middle free for the headshot picture, 40 wide if it is
    // square.
    AddText(marker, "txtTitle", Span({-0.2f, -0.2f}, {0.42f, 1.2f}), "hud_headshot", look.Right().Tinted(kEmber));
    AddIcon(marker, "imgMoney", Span({0.58f, 0}, {0.71f, 1}), "item_money");
    AddLabel(marker, "txtMoney", Span({0.72f, -0.2f}, {1.2f, 1.2f}), "", look.Left().Tinted(kCash));
}

void BuildCriticalMarker(Object& marker) {
    SetBox(marker, Sized(250, 30));
    auto& band = marker.Add<Picture>();
    band.image = Sprite("ui/gradient_band");
    band.color = Rgb(0x9E1410);
    marker.Add<MarkerFade>();
    AddText(marker, "txtTitle", Fill(-8), "hud_critical", kNumber.Sized(34).Outlined().Tinted(kGold));
}

// Gives the inner banner, not the track. The track holds the place on the canvas, so the banner's
// own position counts from there.
Object& AddComboBanner(Object& canvas) {
    Object& track = AddGroup(canvas, "ComboTrack", At({0.1f, 0.78f}, {}, {}));
    Object& banner = AddGroup(track, "Combo", Sized(200, 130));
    auto& combo = banner.Add<Combo1>();
    combo.m_rect = banner.Require<Widget>();
    combo.m_txtCombo1 =
        AddText(banner, "TxtCaption", AlongTop(26, -24), "hud_headshot", kHeading.Sized(24).Outlined()).text1();
    combo.m_txtCombo = AddLabel(banner, "TxtCombo", Fill(), "", kTitle.Sized(56).Tinted(kEmber).Outlined(2));

    const TextLook amount = kNumber.Sized(28).Left().Outlined();
    combo.imgCash = AddIcon(banner, "ImgCash", At(kBottomLeft, {44, -30}, {32, 32}), "item_money");
    combo.txtCash = AddLabel(banner, "TxtCash", At(kBottomLeft, {82, -30}, {130, 32}), "", amount.Tinted(kCash));
    // The gold line is 34 below the cash line, and both share the same left edges.
    combo.imgGold = AddIcon(banner, "ImgGold", At(kBottomLeft, {44, -64}, {32, 32}), "item_gold");
    combo.txtGold = AddLabel(banner, "TxtGold", At(kBottomLeft, {82, -64}, {130, 32}), "", amount.Tinted(kGold));
    return banner;
}

}  // namespace

void AddHitOverlay(Object& canvas, PlayUIManager& manager) {
    auto& effect = AddColor(canvas, "ScreenEffect", Fill(), Color(0)).object().Add<ScreenEffect>();
    // In the order of HitOverlay.
    effect.m_spritesList = {WoundFrames("claw_left"), WoundFrames("claw_right"), WoundFrames("bite")};
    manager.m_screenEffect = effect;
}

void AddHitMarkers(Object& canvas) {
    auto& markers = AddGroup(canvas, "EnemyUI").Add<EnemyUI>();
    // The builder is passed as a function, so a change to the look of a marker belongs in the
    // builder.
    markers.m_headShotUI = Template::Make("HeadShotUI", BuildHeadShotMarker);
    markers.m_criticalUI = Template::Make("CriticalUI", BuildCriticalMarker);
    markers.m_rectCombo = AddComboBanner(canvas);
}

void AddEndlessScore(Object& canvas, PlayUIManager& manager) {
    auto& panel = AddGroup(canvas, "EndlessPlayUI").Add<EndlessPlayUI>();
    manager.m_endlessPlayUI = panel.object();
    const TextLook golden = kNumber.Tinted(kGold).Outlined();
    panel.m_txtEndlessScore = AddAmount(panel, "Score", At(kTop, {0, -92}, {260, 38}), "trophy", golden);

    Label& bonus = AddLabel(panel, "TxtSuccessScore", Sized(500, 76), "", kTitle.Sized(64).Outlined(2));
    panel.m_txtSuccessScore = bonus;
    // The icon hangs from the bonus label and the amount from the icon, so moving the label takes
    // all three along.
    panel.m_imgGold = AddIcon(bonus, "ImgGold", At(kBottom, {-22, -44}, {44, 44}), "item_gold");
    panel.m_txtGold =
        AddLabel(*panel.m_imgGold, "TxtGold", At(kMidLeft, {50, 0}, {100, 44}), "", golden.Sized(38).Left());
    panel.m_waveSaved =
        AddText(bonus, "TxtWaveSaved", AlongTop(34, -44), "label_waveSaved", kStrong.Outlined()).object();
}

void AddCentreBanner(Object& canvas, PlayUIManager& manager) {
    Label& banner = AddLabel(canvas, "TxtMain", Sized(760, 100), "", kTitle.Outlined(2.5f));
    manager.m_txtMain = banner;
    // With 170 off each end of the 760 wide banner, the rule is 420 wide.
    AddWash(banner, "Rule", AlongBottom(3, 2).Inset(170, 0), "ui/gradient_band", kEmber);
}

}  // namespace dusk
