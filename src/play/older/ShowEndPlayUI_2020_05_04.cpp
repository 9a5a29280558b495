/*
 * A variant of the result screen with its own shades, first row and button lookup; the flow from
 * result to Continue is inherited.
 */
#include "play/older/ShowEndPlayUI_2020_05_04.h"

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace dusk {

ShowEndPlayUI_2020_05_04::ShowEndPlayUI_2020_05_04() {
    look_ = {.shade = {0, 0, 0, 0.5f}, .failedShade = {1, 0, 0, 0.3f}, .firstRow = -100};
}

void ShowEndPlayUI_2020_05_04::BindParts() {
    imgEndBack = object().Child("imgEndBack").Require<Picture>();
    // The base binding does not run, so both buttons are connected here.
    m_resultPanel->Descendant("BtnContinue").Require<Button>().onClick.Add({this, [this] { Continue(); }});
    m_resultPanel->Descendant("BtnWatchingAD").Require<Button>().onClick.Add({this, [this] { WatchAdvert(); }});
}

}  // namespace dusk
