/*
 * Lists the weapons for sale and sells weapons, ammunition and upgrades. Rows carry the catalogue
 * key, from which WeaponOf finds the definition and Owned the player's copy, null if he has none.
 * BuyItem serves the three buying buttons: a weapon goes on to BuyWeapon, which marks the row and
 * shows it again, while ammunition changes nothing but the detail. Prices come from the definition
 * at the time of the click.
 */
#include "menus/ShopWeaponUI1.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "menus/UpgradeWeaponUI.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/ui/Slider.h"
#include "shell/Audio1.h"

namespace dusk {
namespace {

constexpr int kMagazinesSold = 3;

WeaponInfo& WeaponOf(const ShopPage::Row& row) { return *ItemManager::sellWeapons().At(row.m_name); }

OwnedWeapons::ItemPtr Owned(const std::string& modelKey) {
    return ItemManager::ownedWeapons->GetItemByModelKey(modelKey);
}

// The price is for one purchase of kMagazinesSold magazines, though it is reckoned from a single
// clip: with m_AmmoMoney 2 and a clip of 30, the player pays 60 and gets 90 rounds.
int AmmoPrice(const WeaponInfo& weapon) { return weapon.m_AmmoMoney * weapon.clip(); }

void MarkRow(ShopPage::Row& row) {
    WeaponInfo& weapon = WeaponOf(row);
    const auto owned = Owned(row.m_name);
    // Refreshes the shared catalogue entry along with the row, as the player's level may have
    // risen since the list was last built.
    weapon.m_sellable = PersistentData::level() >= weapon.m_sellableLevel;
    row.set_BoughtText(owned ? std::to_string(owned->count) : "");
    // An owned weapon is never locked, even below its level.
    row.set_Locked(!weapon.m_sellable && !owned);
    row.set_Equiped(PersistentData::itemManager->equipedWeapons->ContainWeaponCount(row.m_name) > 0);
}

}  // namespace

void ShopWeaponUI1::Wake() {
    CataloguePage::Wake();
    m_TextSpeed = DetailPart<Label>(object(), "TextSpeed");
    m_TextClip = DetailPart<Label>(object(), "TextClip");
    m_TextAmmo = DetailPart<Label>(object(), "TextAmmo");
    m_SlideDamage = DetailPart<Slider>(object(), "SlideDamage");
    m_SlideAccuracy = DetailPart<Slider>(object(), "SlideAccuracy");
    m_SlideRecoil = DetailPart<Slider>(object(), "SlideRecoil");
    // The scale is the strongest weapon in the catalogue, so that bars can be compared from one
    // weapon to the next. It has to be set before a detail is shown.
    m_SlideDamage->SetMaximum(float(GetMaxDamage()));

    m_btnBuyCash->OnClick({this, [this] { BuyItem(kWeapon, kInMoney); }});
    m_btnBuyGold->OnClick({this, [this] { BuyItem(kWeapon, kInGold); }});
    // The currency is left empty because ammunition is sold for money alone, whatever is passed.
    m_btnAmmo->OnClick({this, [this] { BuyItem(kAmmo, ""); }});
    m_btnUpgrade->OnClick({this, &ShopWeaponUI1::Upgrade});
}

int ShopWeaponUI1::GetMaxDamage() {
    // Stays 0 for an empty catalogue.
    int most = 0;
    for (const auto& [key, weapon] : ItemManager::sellWeapons()) most = std::max(most, weapon->damageDisplay());
    return most;
}

void ShopWeaponUI1::AddItems() {
    m_gripSlide1->ResetItems(false);
    for (const auto& [key, weapon] : ItemManager::sellWeapons()) {
        MarkRow(m_gripSlide1->AddItem1(key, {}, weapon->m_WeaponImage, weapon->m_lable));
    }
}

void ShopWeaponUI1::ShowSelected(Row& row) {
    const WeaponInfo& weapon = WeaponOf(row);
    const bool isOwned = Owned(row.m_name) != nullptr;
    ShowOffer(row, {weapon.m_money, weapon.m_gold, weapon.m_sellableLevel});
    m_btnAmmo->m_btnVal1->SetIntVal(AmmoPrice(weapon));
    // Owning the weapon does not switch this off, as it does for squad members: a further purchase
    // is allowed, and the row shows the count.
    m_btnBuyCash->set_isEnabled(!row.Locked());
    m_btnAmmo->set_isEnabled(isOwned);
    m_btnUpgrade->set_isEnabled(isOwned);
    SetDetail(weapon);
}

void ShopWeaponUI1::SetDetail(const WeaponInfo& wi) {
    const auto owned = Owned(wi.modelKey());
    m_TextClip->text = std::to_string(wi.clip());
    m_TextSpeed->text = SpeedText(wi.speed());
    // Blank rather than 0, which tells a weapon not owned from one that has run out of ammunition.
    m_TextAmmo->text = owned ? FormatAmount(owned->ammo) : "";
    ShowDamage(*m_SlideDamage, wi.damageDisplay());
    m_SlideAccuracy->SetValue(float(wi.accuracy()));
    m_SlideRecoil->SetValue(float(wi.recoilControl()));
    ShowPips(m_UpgradeProgresses, 0, wi.upgradeLevel());
}

void ShopWeaponUI1::BuyItem(int kind, std::string_view kind1) {
    Row* row = RowToActOn();
    if (!row) return;
    const WeaponInfo& weapon = WeaponOf(*row);
    // BuyWeapon refreshes the detail through ShowSelected, so it returns past the SetDetail below.
    if (kind == kWeapon) return BuyWeapon(*row, kind1);

    if (kind == kAmmo) {
        const auto owned = Owned(row->m_name);
        // Checked before Pay, so that no money is taken for ammunition without a weapon to hold
        // it.
        if (!owned) return Audio1::PlayFailure1();
        if (!Pay(kInMoney, AmmoPrice(weapon))) return;
        SaveUnlessTutorial();
        // The sum stops at the limit of int instead of overflowing.
        owned->ammo = SaturatingAdd(owned->ammo, kMagazinesSold * weapon.clip());
        ItemManager::ownedWeapons->Modify(owned);
    }
    SetDetail(weapon);
}

void ShopWeaponUI1::BuyWeapon(Row& row, std::string_view kind1) {
    const WeaponInfo& weapon = WeaponOf(row);
    if (!PayFor(row, {weapon.m_money, weapon.m_gold}, kind1)) return;

    const auto owned = ItemManager::ownedWeapons->Add(&weapon, weapon.m_basicAmmo);
    // Marked before it is shown, because ShowSelected takes the lock from the row, and a weapon
    // just bought is no longer locked.
    MarkRow(row);
    ShowSelected(row);
    // Must follow ShowSelected, which turns the button on for an owned weapon whatever its level.
    // With three levelInfos, a weapon at level 3 has it turned off here.
    m_btnUpgrade->set_isEnabled(owned->upgradeLevel < std::ssize(weapon.levelInfos));
}

void ShopWeaponUI1::Upgrade() {
    const Row* row = RowToActOn();
    if (!row) return;
    // Set before the panel opens, and null for a weapon not owned, in which case the refusal
    // sounds and the panel is not opened.
    m_upgradeUI->m_OWeapon = Owned(row->m_name);
    if (!m_upgradeUI->m_OWeapon) return Audio1::PlayFailure1();
    OpenUpgrade(m_upgradeUI->object());
}

}  // namespace dusk
