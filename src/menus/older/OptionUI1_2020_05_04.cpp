/*
 * Turns the options into a question: enabling them opens the popup, and its answer saves or
 * cancels before the overlay closes.
 */
#include "menus/older/OptionUI1_2020_05_04.h"

#include "menus/UIManager.h"
#include "uikit/PopupUI1.h"

namespace dusk {

void OptionUI1_2020_05_04::Enable() {
    using UI1::PopupUI1;
    OptionUI1::Enable();
    const auto onResult = [this](PopupUI1::ResultEnum result) {
        if (result == PopupUI1::ResultEnum::confirm) {
            Save();
        } else {
            // An answer other than confirm counts as cancel.
            Cancel();
        }
        UIManager::CloseMenu1();
    };
    object().Require<PopupUI1>().ShowPopup("", PopupUI1::ButtonTypeEnum::confirm_cancel, {this, onResult});
}

}  // namespace dusk
