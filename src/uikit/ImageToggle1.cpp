/*
 * Swaps two buttons to show an on or off state, and raises onClick when the user presses one.
 */
#include "uikit/ImageToggle1.h"

namespace dusk {

void ImageToggle1::Start() {
    // The off button shows while the switch is off, so pressing it turns the switch on.
    btnSliderOff->onClick.Add({this, [this] { Switch(true); }});
    btnSliderOn->onClick.Add({this, [this] { Switch(false); }});
}

void ImageToggle1::set_isON(bool value) {
    _isON = value;
    SetStatus();
}

void ImageToggle1::Switch(bool on) {
    set_isON(on);
    onClick(on);
}

void ImageToggle1::SetStatus() {
    ShowPart(btnSliderOn, _isON);
    ShowPart(btnSliderOff, !_isON);
}

}  // namespace dusk
