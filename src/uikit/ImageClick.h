#pragma once

#include <any>
#include <string>

#include "platform/ui/Picture.h"
#include "uikit/KitComponent.h"

namespace dusk {

// A picture on a button, with a caption (the child "Text") and a second picture (the child "imgSub").
class ImageClick : public KitComponent {
public:
    std::any value, value2;
    std::string text;
    ImagePtr image, image2;
    Event<ImageClick&, const std::any&> Click;

    void SetData(std::any newValue, std::string newText, ImagePtr newImage);
    // A size below 1 keeps that side of the second picture as it is.
    void SetData2(std::any newValue, ImagePtr newImage, float imgWidth = 0, float imgHeight = 0);
    bool IsImage2() const { return image2 != nullptr; }

    void Start() override;

private:
    Object& m_imgSubObject() const { return object().Child("imgSub"); }
};

}  // namespace dusk
