#pragma once

#include <array>

#include "platform/ui/Picture.h"
#include "uikit/ButtonItem1.h"
#include "uikit/SetLanguage1.h"

namespace dusk::UI1 {

// One item of a GripSlide1, with its marks. Only the first icon and the caption must be there.
class GripSlideItem1 : public ButtonItem1 {
public:
    Ref<Picture> imgIcon, imgIcon2;
    Ref<SetLanguage1> m_label;
    Ref<Label> txtBought, txtEtc1;
    Ref<Picture> imgBought, imgSelected, imgLocked;
    Ref<Picture> imgEquiped, imgEtc1;          // each with a localised child "Text"
    Ref<Object> m_progress;                    // holds "Image1" to "Image3"
    std::array<ImagePtr, 2> m_progressImages;  // half a star, a full one
    std::string m_equipedLabel = "label_equiped";

    int index = 0;
    bool Bought = false;

    void SetItem1(std::string name, std::any obj, ImagePtr icon, const std::string& textKey,
                  const std::string& etcTextKey);
    void SetItem2(std::any obj, ImagePtr icon);

    // Either sets Bought when it shows its mark, and neither clears it.
    void set_BoughtText(const std::string& value);
    void set_BoughtImage(bool value);
    void set_etcText1(const std::string& value);

    bool Selected() const { return _selected; }
    void set_Selected(bool value);
    bool Equiped() const { return _equiped; }
    void set_Equiped(bool value);
    bool etcImage() const { return _etcImage; }
    void set_etcImage(bool value);
    bool Locked() const { return _locked; }
    void set_Locked(bool value);
    // In half stars, 0 to 6.
    int progress() const { return _progress; }
    void set_progress(int value);

    void Wake() override;

private:
    bool _selected = false;
    bool _equiped = false;
    bool _etcImage = false;
    bool _locked = false;
    int _progress = 0;
};

}  // namespace dusk::UI1
