#pragma once

#include <vector>

#include "platform/render/Image.h"
#include "uikit/ButtonBasic1.h"

namespace dusk::UI1 {

// The price button from before ButtonVal1. It shows two costs, "Costs/Cost1" and "Costs/Cost2", each an "Icon" and a
// "Text".
class Button2 : public ButtonBasic1 {
public:
    Button2() { m_labelKey1 = "button_buy"; }

    std::vector<ImagePtr> m_icons;

    // `icon` picks one of m_icons.
    void SetCost1(double cost, int icon) const { SetCost("Cost1", cost, icon); }
    void SetCost2(double cost, int icon) const { SetCost("Cost2", cost, icon); }
    // None hides "ImageEtc".
    void SetImageEtc(ImagePtr image) const;

private:
    void SetCost(std::string_view name, double cost, int icon) const;
};

}  // namespace dusk::UI1
