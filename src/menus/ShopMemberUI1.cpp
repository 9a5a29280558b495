/*
 * Lists the squad members for sale, shows the selected one and lets the player recruit or upgrade
 * him. Rows are keyed by the catalogue's own keys, which is how MemberOf and Owned get from a row
 * to the definition and to the player's copy. MarkRow sets the lock and the bought mark, and
 * ShowSelected reads that lock for the buttons, so after a purchase they must run in this order.
 */
#include "menus/ShopMemberUI1.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "menus/UpgradeMemberUI.h"
#include "platform/ui/Slider.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

SoldierInfo& MemberOf(const ShopPage::Row& row) { return *ItemManager::sellSoldiers().At(row.m_name); }

OwnedSoldiers::ItemPtr Owned(const ShopPage::Row& row) {
    return ItemManager::ownedSoldiers->GetItemByModelKey(row.m_name);
}

void MarkRow(ShopPage::Row& row) {
    SoldierInfo& member = MemberOf(row);
    const bool isOwned = Owned(row) != nullptr;
    // Written into the shared catalogue entry, not just the row, and brought up to date whenever
    // the row is marked.
    member.m_sellable = PersistentData::level() >= member.m_sellableLevel;
    row.set_BoughtImage(isOwned);
    // At level 3 a member for level 5 is locked, unless he is already owned.
    row.set_Locked(!member.m_sellable && !isOwned);
}

}  // namespace

void ShopMemberUI1::Wake() {
    CataloguePage::Wake();
    textBasicWeapon = DetailPart<SetLanguage1>(object(), "TextBasicWeapon");
    imageBasicWeapon = DetailPart<Picture>(object(), "ImageBasicWeapon");
    slideMentality = DetailPart<Slider>(object(), "SlideMentality");
    slideSkill = DetailPart<Slider>(object(), "SlideSkill");

    m_btnBuyCash->OnClick({this, [this] { BuyItem(kInMoney); }});
    m_btnBuyGold->OnClick({this, [this] { BuyItem(kInGold); }});
    m_btnUpgrade->OnClick({this, &ShopMemberUI1::Upgrade});
}

void ShopMemberUI1::AddItems() {
    m_gripSlide1->ResetItems(false);
    for (const auto& [key, member] : ItemManager::sellSoldiers()) {
        MarkRow(m_gripSlide1->AddItem1(key, {}, member->m_soldierImage, member->m_label));
    }
}

void ShopMemberUI1::ShowSelected(Row& row) {
    const SoldierInfo& member = MemberOf(row);
    const auto owned = Owned(row);
    ShowOffer(row, {member.m_money, member.m_gold, member.m_sellableLevel});
    m_btnBuyCash->set_isEnabled(!owned && !row.Locked());
    // Unlike cash, gold is not barred by the lock.
    m_btnBuyGold->set_isEnabled(!owned);
    // With three levelInfos the button works at levels 0 to 2 and goes off at 3.
    m_btnUpgrade->set_isEnabled(owned && owned->upgradeLevel < std::ssize(member.levelInfos));
    SetDetail(member);
}

void ShopMemberUI1::SetDetail(const SoldierInfo& si2) {
    const WeaponInfo& weapon = *ItemManager::WeaponDefinition(si2.m_basicWeaponName);
    textBasicWeapon->SetText(weapon.m_lable);
    imageBasicWeapon->image = weapon.m_WeaponImage;
    slideMentality->SetValue(float(si2.mentality()));
    slideSkill->SetValue(float(si2.skill()));
    ShowPips(m_UpgradeProgresses, 0, si2.upgradeLevel());
}

void ShopMemberUI1::BuyItem(std::string_view kind1) {
    Row* row = RowToActOn();
    if (!row) return;
    // A member can be owned once, so this comes before any payment.
    if (Owned(*row)) return Audio1::PlayFailure1();
    const SoldierInfo& member = MemberOf(*row);
    if (!PayFor(*row, {member.m_money, member.m_gold}, kind1)) return;

    ItemManager::ownedSoldiers->Add(member.soldierKey(), member.m_label, 0, 0);
    MarkRow(*row);
    ShowSelected(*row);
}

void ShopMemberUI1::Upgrade() {
    const Row* row = RowToActOn();
    if (!row) return;
    // The panel gets its soldier before it is opened; for a member not owned this is null and the
    // panel stays shut.
    m_upgradeUI->m_OSoldier = Owned(*row);
    if (!m_upgradeUI->m_OSoldier) return Audio1::PlayFailure1();
    OpenUpgrade(m_upgradeUI->object());
}

}  // namespace dusk
