#pragma once

#include <vector>

#include "data/player/DailyRewardState.h"
#include "menus/DailyRewardItem1.h"
#include "platform/ui/Button.h"

namespace dusk {

// The popup that rewards coming back, once a calendar day, over a streak of ten days.
// The saved streak changes only with a claim.
class DailyReward1 : public Component, public DailyRewardState {
public:
    using OnConfirm = Callback<>;

    struct RewardItems {
        Ref<Object> itemsForm;
        std::vector<Ref<DailyRewardItem1>> items;  // those below the form
    };

    static constexpr int m_currVersion = 1;
    static constexpr int m_maxIndex = 10;

    static inline Ref<DailyReward1> instance;

    Ref<Button> btnConfirm;
    std::vector<RewardItems> m_rewardItemsList;  // the older table, then the current one
    Ref<DailyRewardItem1> m_selectedItem;
    OnConfirm onConfirm;  // after a claim

    static bool isShow() { return instance && instance->object().activeSelf(); }
    // Opens the popup if a reward is due. True while it is open.
    bool CheckDailyReward();

    void Wake() override;

private:
    void Show1(int daysInARow);
    void Claim();
    void CloseUI();

    int offeredVersion_ = 0;  // the table version that the streak has once today's reward is claimed
};

}  // namespace dusk
