/*
 * Fills one list item with its icons and caption, and shows or hides its marks. Most setters store
 * a state and pass it to a picture or text, and a part that the template lacks is skipped. Wake
 * shows some of the marks again from what was stored before it ran.
 */
#include "uikit/GripSlideItem1.h"

#include "platform/core/Strings.h"

namespace dusk::UI1 {
namespace {

void ShowBadge(const Picture* badge, bool shown, const std::string& textKey) {
    ShowPart(badge, shown);
    // The child "Text" is looked up just when the badge shows, so a hidden badge keeps its last
    // text.
    if (badge && shown) badge->object().Child("Text").Require<SetLanguage1>().SetText(textKey);
}

void ShowText(Label* label, const std::string& text) {
    ShowPart(label, !text.empty());
    if (label) label->text = text;
}

}  // namespace

// An item added to a hidden list wakes late, and must not lose the marks that it was given meanwhile.
void GripSlideItem1::Wake() {
    ShowPart(txtEtc1, txtEtc1 && !txtEtc1->text.empty());
    ShowPart(txtBought, txtBought && !txtBought->text.empty());
    ShowPart(imgLocked, _locked);
    m_label->ClearText();
}

void GripSlideItem1::SetItem1(std::string name, std::any obj, ImagePtr icon, const std::string& textKey,
                              const std::string& etcTextKey) {
    imgIcon->image = std::move(icon);
    m_name = std::move(name);
    m_obj = std::move(obj);
    m_label->SetText(textKey);
    // A key of nothing but spaces counts as none and hides the badge.
    ShowBadge(imgEtc1, !Trim(etcTextKey).empty(), etcTextKey);
}

void GripSlideItem1::SetItem2(std::any obj, ImagePtr icon) {
    // Without a second picture the object is not stored either.
    if (!imgIcon2) return;
    imgIcon2->image = std::move(icon);
    m_obj2 = std::move(obj);
}

void GripSlideItem1::set_BoughtText(const std::string& value) {
    ShowText(txtBought, value);
    Bought |= !value.empty();
}

void GripSlideItem1::set_BoughtImage(bool value) {
    ShowPart(imgBought, value);
    Bought |= value;
}

void GripSlideItem1::set_etcText1(const std::string& value) { ShowText(txtEtc1, value); }

void GripSlideItem1::set_Selected(bool value) {
    _selected = value;
    ShowPart(imgSelected, value);
}

void GripSlideItem1::set_Equiped(bool value) {
    _equiped = value;
    ShowBadge(imgEquiped, value, m_equipedLabel);
}

void GripSlideItem1::set_etcImage(bool value) {
    _etcImage = value;
    // This is the badge that SetItem1 uses, so the later call decides whether it shows.
    ShowBadge(imgEtc1, value, "");
}

void GripSlideItem1::set_Locked(bool value) {
    _locked = value;
    ShowPart(imgLocked, value);
}

void GripSlideItem1::set_progress(int value) {
    // With no stars to show, the value is dropped and progress() keeps its old one.
    if (!m_progress) return;
    _progress = value;
    m_progress->SetActive(value > 0);
    for (int star = 1; star <= 3; ++star) {
        Object& image = m_progress->Child("Image" + std::to_string(star));
        // Star n shows from 2n - 1 and is full from 2n. A value of 3 gives one full star, one half
        // and none in third place.
        image.SetActive(value >= 2 * star - 1);
        image.Require<Picture>().image = m_progressImages[value >= 2 * star ? 1 : 0];
    }
}

}  // namespace dusk::UI1
