#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/ui/TextStyle.h"

// The one look of the interface: near-black panels, bone-white text, ember for the action and gold for gold.
namespace dusk::ui {

// Sprite("icons/lock") is assets/images/icons/lock.png.
inline ImagePtr Sprite(const std::string& name) { return Image::Load("images/" + name + ".png"); }

inline const Color kWhite{1};  // leaves a picture as it is
inline const Color kBone = Rgb(0xEFE8D8);
inline const Color kAsh = Rgb(0xA3A6AB);  // text that matters less
inline const Color kEmber = Rgb(0xFF6B2C);
inline const Color kGold = Rgb(0xFFC640);
inline const Color kCash = Rgb(0x9AD47A);
inline const Color kBlood = Rgb(0xE5382F);
inline const Color kSteel = Rgb(0x6FB3E0);
inline const Color kInk = Rgb(0x0B0C0F);

inline Color Faded(Color color, float alpha) { return {Vec3(color), alpha}; }

// The sort orders of canvases.
inline constexpr int kWorldOrder = -10;  // bars and markers over enemies
inline constexpr int kScreenOrder = 0;
inline constexpr int kPanelOrder = 10;  // what opens over a screen
inline constexpr int kHintOrder = 20;
inline constexpr int kPopupOrder = 30;
inline constexpr int kSystemOrder = 40;  // adverts, boards and toasts

// Start from one of those below: kBody.Left().Tinted(kAsh).
struct TextLook {
    TextStyle style;
    Color color = kBone;
    float outline = 0;
    Vec2 shadow;

    TextLook Sized(float size) const;
    TextLook Tinted(Color tint) const;
    TextLook Left() const;
    TextLook Right() const;
    TextLook Top() const;
    // For text over the game or a picture.
    TextLook Outlined(float width = 1.5f) const;
};

inline const TextLook kTitle{.style = {.size = 52, .typeface = Typeface::Display, .lineSpacing = 1}, .shadow = {0, -3}};
inline const TextLook kHeading{.style = {.size = 32, .typeface = Typeface::Display, .lineSpacing = 1},
                               .shadow = {0, -2}};
inline const TextLook kBody{.style = {.size = 24, .lineSpacing = 1.25f}};
inline const TextLook kStrong{.style = {.size = 24, .typeface = Typeface::Bold}};
inline const TextLook kCaption{.style = {.size = 20, .shrinkTo = 0.75f}, .color = kAsh};
// One line, never wrapped.
inline const TextLook kNumber{.style = {.size = 32, .typeface = Typeface::Display, .wrap = false, .shrinkTo = 0.4f},
                              .shadow = {0, -2}};

// An image that stretches to any size and keeps its border.
struct Skin {
    const char* sprite;
    float border;
    float outset = 0;     // how far it reaches beyond its box
    bool hollow = false;  // it has nothing in the middle
};

inline constexpr Skin kPanelSkin{"ui/panel", 32};
inline constexpr Skin kInsetSkin{"ui/panel_inset", 16};
inline constexpr Skin kCardSkin{"ui/card", 20};
inline constexpr Skin kHeaderSkin{"ui/header", 16};
inline constexpr Skin kTrackSkin{"ui/bar_track", 8};
inline constexpr Skin kShadowSkin{"ui/shadow", 48, 36, true};
inline constexpr Skin kEmberButtonSkin{"ui/button_ember", 20};
inline constexpr Skin kDarkButtonSkin{"ui/button_dark", 20};
inline constexpr Skin kGoldButtonSkin{"ui/button_gold", 20};
inline constexpr Skin kHoleSkin{"ui/tutorial_hole", 32, 12, true};
// These are white, to be tinted.
inline constexpr Skin kPlainButtonSkin{"ui/button_plain", 20};
inline constexpr Skin kRoundedSkin{"ui/rounded", 12};
inline constexpr Skin kPillSkin{"ui/pill", 15};
inline constexpr Skin kFillSkin{"ui/bar_fill", 8};
inline constexpr Skin kFrameSkin{"ui/frame", 12, 0, true};
inline constexpr Skin kSelectionSkin{"ui/selection", 32, 12, true};

}  // namespace dusk::ui
