/*
 * Lets the shared upgrade panel work on one owned soldier, by supplying its steps and its figures.
 */
#pragma once

#include "data/player/OwnedSoldiers.h"
#include "menus/UpgradePanel.h"

namespace dusk {

class UpgradeMemberUI : public UpgradePanel {
public:
    OwnedSoldiers::ItemPtr m_OSoldier;  // set before it opens

    void SetDetail() override;

private:
    bool HasNextStep() const override;
    void TakeStep() override;
};

}  // namespace dusk
