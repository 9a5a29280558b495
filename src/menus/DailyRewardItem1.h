#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace dusk {

// The reward for one day of a streak.
class DailyRewardItem1 : public Component {
public:
    enum class kindEnum { cash = 0, gold = 1, grenade = 3, Vector9 = 101 };

    int m_index = 0;  // the streak day, from 1
    kindEnum m_kind = kindEnum::cash;
    int m_val = 0;
    Ref<Picture> m_imgSelected;
    Ref<Object> claimedMark;  // shown on the days before today's
    Ref<Label> m_label;

    bool selected() const { return m_imgSelected->object().activeSelf(); }
    void set_selected(bool value) { m_imgSelected->object().SetActive(value); }

    // The popup writes the basic record afterwards, together with the claim.
    void Reward() const;

    void Start() override;
};

}  // namespace dusk
