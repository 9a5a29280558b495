/*
 * Draws the stats that the shop pages and the upgrade panels share.
 */
#include "menus/StatDisplay.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/ui/Slider.h"

namespace dusk {

void ShowPips(const Pips& pips, int first, int end) {
    for (int index = 0; index < std::ssize(pips); ++index) pips[index]->SetActive(index >= first && index < end);
}

void ShowDamage(Slider& bar, int damage) {
    // The bar's maximum must be set beforehand. With a maximum of 100, damage 10 fills 25 and
    // damage 100 fills the bar.
    const float maximum = std::trunc(bar.maximum());
    bar.SetValue(float(Round(maximum * std::pow(float(damage) / maximum, 0.6f))));
}

std::string SpeedText(int speed) { return speed > 0 ? FormatAmount(speed) + " / min" : ""; }

}  // namespace dusk
