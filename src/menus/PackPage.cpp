/*
 * Offers currency packs on two pages that differ only in their table of packs and the balance they
 * credit. AddItems builds a row per pack, and a change of the sale state rebuilds the rows while
 * the page is on show. A free pack is earned by watching an advert: the row is remembered, the
 * advert runs, and a finished one leads after a short pause to procBuy, which credits and saves.
 * The buy button only shows a notice.
 */
#include "menus/PackPage.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "menus/RewardedAdvert.h"
#include "menus/UIManager.h"
#include "platform/core/Numbers.h"
#include "shell/Audio1.h"
#include "shell/Toast1.h"

namespace dusk {
namespace {

using AdShowResult = MonoAdsHelperBase1::AdShowResult;

constexpr float kPause = 0.1f;  // seconds

// A row must carry a PurchaseItems::Item, as AddItems gives it; any_cast throws on another type.
PurchaseItems::Item PackOf(const ShopPage::Row& row) { return std::any_cast<PurchaseItems::Item>(row.m_obj); }

}  // namespace

ShopMoneyUI1::ShopMoneyUI1() : PackPage(PurchaseItems::moneys, PersistentData::money) {}

ShopGoldUI1::ShopGoldUI1() : PackPage(PurchaseItems::golds, PersistentData::gold) {}

void PackPage::Wake() {
    ShopPage::Wake();
    m_btnBuy->OnClick({this, &PackPage::BuyItem});
    m_btnWatchingAds->OnClick({this, [this] { StartRoutine(GetItemByAds()); }});
    PurchaseItems::onSet.Add({this, [this] {
                                  if (object().activeInHierarchy()) RefreshRows();
                              }});
}

void PackPage::AddItems() {
    rowsOnSale_ = PurchaseItems::isSaleInForce();
    m_gripSlide1->ResetItems(false);
    for (const PurchaseItems::Item& pack : packs_) {
        // The row count before this one is added is the pack's own index, so images must follow
        // the order of the table.
        const ImagePtr& image = images.at(m_gripSlide1->items.size());
        const std::string caption = pack.isFree() ? "Free!" : pack.valueText();
        const std::string badge = pack.isFree() ? "label_free" : pack.discount();
        Row& row = m_gripSlide1->AddItem1(pack.productID(), pack, image, caption, badge);
        row.set_etcText1(pack.costText());
    }
}

// The tables differ in length, so the selection stays at the same place or the last row. An advert being
// watched pays the row now at its place.
void PackPage::RefreshRows() {
    // Nothing to do before the rows are first built or while the sale state they show still holds.
    if (!rowsOnSale_ || *rowsOnSale_ == PurchaseItems::isSaleInForce() || packs_.empty()) return;
    // Read before Enable rebuilds the rows, after which the old row no longer belongs to the list.
    const int advertIndex = advertRow_ ? advertRow_->index : -1;
    // A selection at 5 in a table of 4 moves to 3.
    m_selectedSlideIndex = std::min(m_selectedSlideIndex, int(packs_.size()) - 1);
    ShopPage::Enable();
    if (advertIndex >= 0) advertRow_ = m_gripSlide1->items.at(advertIndex);  // the first row, in either table
}

void PackPage::ShowSelected(Row& row) {
    const PurchaseItems::Item pack = PackOf(row);
    m_TextName->SetText(pack.valueText());
    ShowPart(m_btnWatchingAds, pack.isFree());
    ShowPart(m_btnBuy, !pack.isFree());
    m_btnBuy->m_btnVal1->SetValText(pack.costText());

    Object& originalCost = m_btnBuy->object().Descendant("txtOriginalCost");
    originalCost.Require<Label>().text = pack.originalCostText();
    originalCost.SetActive(!pack.originalPID().empty());
}

void PackPage::BuyItem() {
    if (!RowToActOn()) return;
    Audio1::PlayMenuSelected1();
    Toast1::LongToast("note_no_purchases");
}

Routine PackPage::GetItemByAds() {
    const Ref<Row> row = m_gripSlide1->selectedItem();
    // Checked here as well as in ShowSelected, because the row selected now decides whether an
    // advert may pay.
    if (!row || !PackOf(*row).isFree()) {
        Audio1::PlayFailure1();
        co_return;
    }
    Audio1::PlayMenuSelected1();
    co_await Seconds(kPause);
    advertRow_ = row;
    ShowRewardedAdvert({this, &PackPage::HandleShowResult});
}

void PackPage::HandleShowResult(MonoAdsHelperBase1::AdProvider /*provider*/, AdShowResult result,
                                const std::string& /*message*/) {
    if (result == AdShowResult::Failed) StopProgressBar();
    if (result == AdShowResult::Finished) OnSuccessPurchase(PurchaseMediumEnum::ad1, "", "", "");
}

void PackPage::StopProgressBar() const {
    if (mProgress1) mProgress1->StopProgress();
    if (mProgress2) mProgress2->StopProgress();
}

// The navigator runs the wait, since this page may be hidden before it is over.
void PackPage::OnSuccessPurchase(PurchaseMediumEnum medium, const std::string& productId,
                                 const std::string& transactionID, const std::string& receipt) {
    UIManager::instance->StartRoutine(procBuyDelay(medium, productId, transactionID, receipt));
}

// The strings are taken by value, since references could dangle once the caller has returned
// during the pause.
Routine PackPage::procBuyDelay(PurchaseMediumEnum medium, std::string productID, std::string transactionID,
                               std::string receipt) {
    co_await Seconds(kPause);
    procBuy(medium, productID, transactionID, receipt);
}

void PackPage::procBuy(PurchaseMediumEnum medium, const std::string& productID, const std::string& transactionID,
                       const std::string& receipt) {
    // The selection may have moved during the advert, so the row noted at its start is the one
    // paid.
    const Row* row = medium == PurchaseMediumEnum::ad1 ? advertRow_.get() : RowToActOn();
    if (!row) return;
    Audio1::PlayProgressBuy1();
    purse_ = SaturatingAdd(purse_, PackOf(*row).value);
    ItemManager::purchasedItems->Add(medium, productID, transactionID, receipt, "", "");
    PersistentData::SaveBasicData();
}

}  // namespace dusk
