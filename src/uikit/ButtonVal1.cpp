/*
 * Formats a number and writes it on a button, and looks up the label's rectangle and an extra
 * picture, which starts hidden.
 */
#include "uikit/ButtonVal1.h"

#include "platform/core/Strings.h"

namespace dusk::UI1 {

void ButtonVal1::Init() {
    labelRect = object().Child("TxtLabel").Require<Widget>();
    initLabelY = labelRect->position.y;
    // "ImageEtc" may be missing, unlike "TxtLabel".
    if (const Object* extra = object().Find("ImageEtc")) imageEtc = extra->Get<Picture>();
    ShowPart(imageEtc, false);
}

void ButtonVal1::SetIntVal(int val1) {
    m_intVal1 = val1;
    SetValText(FormatAmount(val1));
}

void ButtonVal1::SetDeciVal(double val1) {
    m_deciVal1 = val1;
    SetValText(FormatDecimal(val1));
}

}  // namespace dusk::UI1
