#pragma once

#include <string>
#include <vector>

#include "platform/ui/Picture.h"

namespace dusk {

// Fills its widget with a sample of each style of a skin. Every sample is a toggle.
class ShowSkin : public Component {
public:
    struct Style {
        std::string name;
        ImagePtr image;
        float border = 0;
    };

    static inline const Vec2 kCellSize{100, 30};

    std::vector<Style> skin;

    void Start() override;
};

}  // namespace dusk
