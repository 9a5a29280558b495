#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "play/session/GamePlayManager.h"

namespace dusk {

// The play interface from before ShowMobileUI. It finds its parts by name below its object.
class _PlayUI : public Component {
public:
    void ShowPlayData() const;
    void SetMainText(const std::string& msg) const;
    Routine ShowPlayResult();

    void Start() override;

private:
    Ref<GamePlayManager> manager_;
    Ref<Object> endPlayUI_;
    Ref<Slider> health_;
    Ref<TextField> remainEnemy_, bullets_;
    Ref<Label> bombs_, weaponName_;
    Ref<Picture> weaponImage_;
};

}  // namespace dusk
