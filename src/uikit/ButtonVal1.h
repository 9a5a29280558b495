#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "uikit/KitComponent.h"

namespace dusk::UI1 {

// The amount written on a button.
class ButtonVal1 : public KitComponent {
public:
    int m_intVal1 = 0;
    double m_deciVal1 = 0;
    Ref<Label> m_textVal1;

    // Found by Init.
    Ref<Widget> labelRect;
    float initLabelY = 0;
    Ref<Picture> imageEtc;

    void Init();
    void SetIntVal(int val1);
    void SetDeciVal(double val1);
    void SetValText(const std::string& str) { m_textVal1->text = str; }
};

}  // namespace dusk::UI1
