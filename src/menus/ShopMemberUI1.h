#pragma once

#include "menus/CataloguePage.h"

namespace dusk {

class SoldierInfo;
class UpgradeMemberUI;

// The shop's page of squad members.
class ShopMemberUI1 : public CataloguePage {
public:
    Ref<UpgradeMemberUI> m_upgradeUI;

    ShopMemberUI1() : CataloguePage("Rebel1") {}

    void AddItems() override;
    // Recruits the selected member, in the currency kind1.
    void BuyItem(std::string_view kind1);
    void SetDetail(const SoldierInfo& si2);

    void Wake() override;

private:
    void ShowSelected(Row& row) override;
    void Upgrade();

    Ref<SetLanguage1> textBasicWeapon;
    Ref<Picture> imageBasicWeapon;
    Ref<Slider> slideMentality, slideSkill;
};

}  // namespace dusk
