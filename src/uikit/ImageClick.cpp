/*
 * Shows a picture with a caption and an optional second picture, and passes its stored value on
 * when clicked. SetData fills the first part and SetData2 the second.
 */
#include "uikit/ImageClick.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace dusk {

void ImageClick::Start() {
    object().Child("Text").Require<Widget>().size = object().Require<Widget>().size;
    // The value is read at the click, so SetData may come after Start.
    object().Require<Button>().onClick.Add({this, [this] { Click(*this, value); }});
}

void ImageClick::SetData(std::any newValue, std::string newText, ImagePtr newImage) {
    value = std::move(newValue);
    text = std::move(newText);
    image = std::move(newImage);
    object().Require<Picture>().image = image;
    object().Child("Text").Require<Label>().text = text;
    // Hides the second picture until SetData2 has given an image.
    m_imgSubObject().SetActive(IsImage2());
}

void ImageClick::SetData2(std::any newValue, ImagePtr newImage, float imgWidth, float imgHeight) {
    value2 = std::move(newValue);
    image2 = std::move(newImage);
    m_imgSubObject().SetActive(IsImage2());

    Picture& second = m_imgSubObject().Require<Picture>();
    second.image = image2;
    if (imgWidth >= 1) second.widget().size.x = imgWidth;
    if (imgHeight >= 1) second.widget().size.y = imgHeight;
}

}  // namespace dusk
