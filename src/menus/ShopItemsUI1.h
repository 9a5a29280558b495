#pragma once

#include "menus/ShopPage.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

// The shop's page of grenades and armour.
class ShopItemsUI1 : public ShopPage {
public:
    static constexpr int kGrenadePrice = 5;  // gold

    ImagePtr imgGrenade, imgArmor;
    Ref<UI1::ButtonBasic1> m_btnBuy1;
    Ref<SetLanguage1> m_TextAbout;

    void AddItems() override;
    // One grenade or one layer of armour, whichever is selected.
    void BuyItem(int costD, std::string_view kind1);
    // Writes how much of it the player has.
    static void SetItem(Row& item);
    // Gold for the next layer.
    static int ArmorPrice(int capacity);

    void Wake() override;

private:
    void ShowSelected(Row& row) override;
};

}  // namespace dusk
