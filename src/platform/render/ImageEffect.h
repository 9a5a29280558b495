#pragma once

#include "platform/scene/Listed.h"

namespace dusk {

// The passes that an image effect is made of. Each gives a new picture, which lasts for this frame.
class ImagePasses {
public:
    enum class Picture : int {};

    // A `divisor` of 2 gives a picture of half the frame's width and height.
    virtual Picture BrightParts(Picture source, float threshold, int divisor) = 0;
    virtual Picture Blurred(Picture source, float radiusInPixels, int divisor) = 0;
    virtual Picture Sum(Picture base, Picture added, float amount) = 0;

protected:
    ~ImagePasses() = default;
};

// On the main camera's object, changes the finished 3D picture before the interface is drawn over it.
class ImageEffect : public Listed<ImageEffect> {
public:
    // Gives the picture to show; `frame` itself leaves it as it is.
    virtual ImagePasses::Picture Process(ImagePasses& passes, ImagePasses::Picture frame) = 0;
};

}  // namespace dusk
