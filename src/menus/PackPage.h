#pragma once

#include <optional>

#include "menus/IMainPurchaseListener.h"
#include "menus/PurchaseItems.h"
#include "menus/ShopPage.h"
#include "shell/MonoAdsHelperBase1.h"
#include "uikit/ButtonBasic1.h"
#include "uikit/ProgressCircular1.h"

namespace dusk {

// A page of currency packs. The first pack is paid for by watching an advert.
class PackPage : public ShopPage, public IMainPurchaseListener {
public:
    std::vector<ImagePtr> images;  // by row
    Ref<UI1::ButtonBasic1> m_btnBuy, m_btnWatchingAds;
    Ref<ProgressCircular1> mProgress1, mProgress2;

    void AddItems() override;
    // There is no store to ask, so it only says so.
    void BuyItem();
    Routine GetItemByAds();
    void HandleShowResult(MonoAdsHelperBase1::AdProvider provider, MonoAdsHelperBase1::AdShowResult result,
                          const std::string& message);
    // Grants the selected pack.
    void OnSuccessPurchase(PurchaseMediumEnum medium, const std::string& productId, const std::string& transactionID,
                           const std::string& receipt) override;

    void Wake() override;
    // The list is built once, and again only when another table comes into force, so that no row offers a pack
    // on other terms than its button.
    void Enable() override { RefreshRows(); }
    void Start() override { ShopPage::Enable(); }

protected:
    PackPage(const std::vector<PurchaseItems::Item>& packs, int& purse) : packs_(packs), purse_(purse) {}

private:
    void ShowSelected(Row& row) override;
    void RefreshRows();
    void StopProgressBar() const;
    Routine procBuyDelay(PurchaseMediumEnum medium, std::string productID, std::string transactionID,
                         std::string receipt);
    void procBuy(PurchaseMediumEnum medium, const std::string& productID, const std::string& transactionID,
                 const std::string& receipt);

    const std::vector<PurchaseItems::Item>& packs_;
    int& purse_;
    Ref<Row> advertRow_;              // the pack for which the last advert was shown
    std::optional<bool> rowsOnSale_;  // the table that the rows show; none before they are built
};

class ShopMoneyUI1 final : public PackPage {
public:
    ShopMoneyUI1();
};

class ShopGoldUI1 final : public PackPage {
public:
    ShopGoldUI1();
};

}  // namespace dusk
