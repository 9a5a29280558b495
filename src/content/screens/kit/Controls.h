#pragma once

#include <vector>

#include "content/screens/kit/Basics.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "uikit/ButtonBasic1.h"
#include "uikit/ImageToggle1.h"
#include "uikit/ProgressCircular1.h"
#include "uikit/Tabs1.h"

namespace dusk::ui {

// --- Buttons. Give them a box of a fixed size; 64 to 84 high suits a thumb.

enum class Tone {
    Ember,  // the action of the screen
    Dark,   // everything else
    Gold,   // it costs or gives gold
};

struct ButtonLook {
    Tone tone = Tone::Dark;
    std::string icon;    // before the caption
    float textSize = 0;  // 0 suits it to the height
};

// Its caption is the child "TxtLabel" and its icon "Icon". It has a disabled look, and a locked one with its own label.
// With an empty key and an icon it is an icon button.
UI1::ButtonBasic1& AddButton(Parent parent, std::string name, const Box& box, std::string key,
                             const ButtonLook& look = {});

enum class Currency { Money, Gold };
// A caption over a price, which is written through m_btnVal1; about 190 x 84. With an empty key, the price alone.
UI1::ButtonBasic1& AddPriceButton(Parent parent, std::string name, const Box& box, std::string key, Currency currency,
                                  Tone tone);

// A glass disc with an icon ("Icon"), for the controls over the game.
Button& AddRoundButton(Parent parent, std::string name, const Box& box, const std::string& icon);

// --- Values

// 12 to 24 high. Without a track it can be laid over or under another bar.
Slider& AddBar(Parent parent, std::string name, const Box& box, Color color = kEmber, bool hasTrack = true);
// From 0 to the maximum, in whole numbers; about 48 high.
Slider& AddSlider(Parent parent, std::string name, const Box& box, float maximum);
Toggle& AddToggle(Parent parent, std::string name, const Box& box);
// About 96 x 48. It starts off.
ImageToggle1& AddSwitch(Parent parent, std::string name, const Box& box);
// The options are shown as they are, not localised.
Dropdown& AddDropdown(Parent parent, std::string name, const Box& box, const std::vector<std::string>& options);
TextField& AddTextField(Parent parent, std::string name, const Box& box, std::string placeholderKey = "");

// It covers its parent, with the ring at `ring`. Hidden until StartProgress, unless m_autoStart is set.
ProgressCircular1& AddSpinner(Parent parent, std::string name = "ProgressCircular1", const Box& ring = Sized(88, 88));

// --- Tabs

struct Tab {
    std::string key;  // also the name of its object
    std::string icon;
    Object* page = nullptr;  // the builder hides it
};

// They share the width of the box equally; about 60 high.
UI1::Tabs1& AddTabs(Parent parent, std::string name, const Box& box, const std::vector<Tab>& tabs);

}  // namespace dusk::ui
