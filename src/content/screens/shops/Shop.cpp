/*
 * Builds the shop: five pages under one row of tabs. Weapons and members show a detail over a
 * shelf, while items and the two kinds of packs show a grid of cards beside a counter. Each half
 * has a shared builder that fills the common fields of the page, and the page's own function adds
 * the rest. AddShop makes the pages first, then the tabs and the equipment button, and finally the
 * hints, which point at all of these.
 */
#include "content/screens/kit/Hints.h"
#include "content/screens/shops/ShopParts.h"
#include "content/screens/shops/ShopScreens.h"
#include "content/screens/shops/UpgradePanels.h"
#include "data/player/PersistentData.h"
#include "menus/PackPage.h"
#include "menus/ShopItemsUI1.h"
#include "menus/ShopMemberUI1.h"
#include "menus/ShopUI.h"
#include "menus/ShopWeaponUI1.h"
#include "menus/UIManager.h"

namespace dusk {
namespace {

using namespace ui;

// --- Weapons and members: a detail over a shelf

constexpr float kStageWidth = 480;
constexpr float kLineHeight = 46;
// Shared by all the buttons of a detail, which stand in one row along the bottom.
constexpr float kButtonHeight = 84;

// Counted from the right.
Box ButtonPlace(int place) { return At(kBottomRight, {-174 * float(place), 0}, {166, kButtonHeight}); }

Box LinePlace(int line, float from, float to) {
    return Box{{from, 1}, {to, 1}, kTop, {0, -70 - kLineHeight * float(line)}, {0, kLineHeight}};
}

// Gives "Explanation", for the stats.
Object& AddCatalogueDetail(CataloguePage& page, const Box& picture, const std::string& buyKey, int upgradePlace) {
    // Fills the fields that both catalogue pages share. Places 0 and 1 always go to the cash and
    // gold buttons, so upgradePlace has to be 2 or more: members use 2, weapons use 3 because the
    // ammunition button takes 2.
    Object& detail = AddPanel(page, "Detail", kAboveShelf);
    Object& stage = AddStage(detail, "Stage", AlongLeft(kStageWidth, 14).Inset(0, 14));
    page.m_ImageItem = AddPicture(stage, "ImageItem", picture, nullptr);
    const Picture& lock = AddSkin(stage, "Lock", At(kBottom, {0, 12}, {270, 44}), kRoundedSkin, Faded(kInk, 0.85f));
    AddIcon(lock, "Icon", At(kMidLeft, {14, 0}, {26, 26}), "lock", kEmber);
    page.m_TextUnlock = AddText(lock, "TextUnlock", Fill(46, 4, 12, 4), "label_unlock_at", kStrong);

    Object& side = AddGroup(detail, "Explanation", Fill(kStageWidth + 40, 14, 24, 20));
    page.m_TextName = AddText(side, "TextName", AlongTop(60).Inset(0, 0, 250, 0), "", kTitle.Left());
    page.m_UpgradeProgresses = AddPips(AddPipSockets(side, At(kTopRight, {0, -22}, {200, 18})), "Reached", kGold);
    page.m_btnUpgrade =
        AddButton(side, "BtnUpgrade", ButtonPlace(upgradePlace), "button_upgrade", {.icon = "upgrade", .textSize = 28});
    page.m_btnBuyGold = AddPriceButton(side, "BtnBuyGold", ButtonPlace(1), buyKey, Currency::Gold, Tone::Gold);
    page.m_btnBuyCash = AddPriceButton(side, "BtnBuyCash", ButtonPlace(0), buyKey, Currency::Money, Tone::Ember);
    return side;
}

// Bars end at 0.58 of the width and figures start at 0.63, so one line number can hold one of
// each. The stat also names the bar: "Damage" gives "SlideDamage".
void AddBarLine(Object& side, int line, const std::string& stat, const std::string& icon, std::string key) {
    const Box bar{kMidLeft, kMidRight, kCentre, {}, {0, 18}};
    AddStatBar(AddStatLine(side, stat, LinePlace(line, 0, 0.58f), icon, std::move(key)), "Slide" + stat,
               bar.Inset(kStatNameWidth, 0, 0, 0));
}

// The figure is named after the stat as well, so "Clip" gives "TextClip".
void AddFigureLine(Object& side, int line, const std::string& stat, const std::string& icon, std::string key) {
    AddLabel(AddStatLine(side, stat, LinePlace(line, 0.63f, 1), icon, std::move(key)), "Text" + stat, AlongRight(140),
             "", kNumber.Sized(30).Right());
}

ShopWeaponUI1& AddWeaponPage(Object& body) {
    auto& page = AddGroup(body, "ShopWeaponUI1").Add<ShopWeaponUI1>();
    page.m_gripSlide1 = AddWeaponShelf(page);
    Object& side = AddCatalogueDetail(page, Fill(14), "button_buy", 3);
    page.m_btnAmmo = AddPriceButton(side, "BtnAmmo", ButtonPlace(2), "button_ammo", Currency::Money, Tone::Dark);
    AddBarLine(side, 0, "Damage", "critical", "label_damage");
    AddBarLine(side, 1, "Accuracy", "aim_point", "label_accuracy");
    AddBarLine(side, 2, "Recoil", "shield", "label_recoil_control");
    AddFigureLine(side, 0, "Speed", "clock", "label_speed1");
    AddFigureLine(side, 1, "Clip", "reload", "label_clip");
    AddFigureLine(side, 2, "Ammo", "ammo", "label_ammo");
    // Goes on the body beside the page, not inside it, so it does not follow the page's own
    // object.
    page.m_upgradeUI = AddWeaponUpgrade(body);
    return page;
}

ShopMemberUI1& AddMemberPage(Object& body) {
    auto& page = AddGroup(body, "ShopMemberUI1").Add<ShopMemberUI1>();
    page.m_gripSlide1 = AddMemberShelf(page);
    Object& side = AddCatalogueDetail(page, Fill(4), "btn_recruit", 2);
    AddBarLine(side, 0, "Mentality", "heart", "label_mentality");
    AddBarLine(side, 1, "Skill", "headshot", "label_skill");
    // The third line names a weapon instead of measuring something, so a text takes the place that
    // a bar has in the other two.
    Object& weapon = AddStatLine(side, "BasicWeapon", LinePlace(2, 0, 0.58f), "equipment", "label_basic_weapon");
    AddText(weapon, "TextBasicWeapon", Fill(kStatNameWidth, 0, 0, 0), "", kNumber.Sized(30).Left());
    AddPicture(AddStage(side, "WeaponStage", At(kTopRight, {0, -76}, {260, 132})), "ImageBasicWeapon", Fill(8),
               nullptr);
    page.m_upgradeUI = AddMemberUpgrade(body);
    return page;
}

// --- Items and packs: a grid of cards beside a counter

constexpr float kCounterWidth = 336;
// Measured for the 336 wide counter: 288 leaves 24 at either side.
const Box kCounterButton = At(kBottom, {0, 24}, {288, 92});

// Gives the counter, which has room below the name.
Object& AddCounter(ShopPage& page, int columns, ItemLook card, Color light) {
    // The list stops 338 from the right edge, which leaves the counter its 336 and a gap of 2. The
    // card look is moved into the list, so `card` must not be used after this.
    page.m_gripSlide1 =
        AddVerticalList(page, "List", Fill(-10, -10, kCounterWidth + 2, -12), CardItem(std::move(card)), columns);
    page.m_gripSlide1->m_scrollDirection = UI1::GripSlide1::kVertical;

    Object& counter = AddPanel(page, "Detail", AlongRight(kCounterWidth).Inset(0, 0, 0, 8));
    // The stage covers 14 to 264 from the top and the name 270 to 330. Whatever a page adds starts
    // at 330 and has to stay above the button, which reaches 116 up from the bottom.
    Object& stage = AddStage(counter, "Stage", AlongTop(250, 14).Inset(14, 0), light);
    page.m_ImageItem = AddPicture(stage, "ImageItem", Fill(10), nullptr);
    page.m_TextName = AddText(counter, "TextName", AlongTop(60, 270).Inset(20, 0), "", kTitle);
    return counter;
}

// Adapts a standard card to the 434 by 540 size of the items page. It relies on the children
// "ImgIcon" and "Plate" and on the labels of GripSlideItem1, so a change to the standard card has
// to be carried over here.
void EnlargeItemCard(Object& card) {
    auto& item = card.Require<UI1::GripSlideItem1>();
    SetBox(card.Child("ImgIcon"), Fill(50, 90, 50, 110));
    SetBox(card.Child("Plate"), AlongBottom(72, 5).Inset(5, 0));
    item.m_label->text1().style.size = 46;
    AddText(card, "TextStock", At(kTopRight, {-22, -14}, {160, 28}), "offer_stock", kCaption.Right());
    // The bought count moves right under the stock caption, which thereby becomes its heading.
    SetBox(item.txtBought->object(), At(kTopRight, {-22, -40}, {200, 56}));
    item.txtBought->style.size = 52;
}

Object& AddItemsPage(Object& body) {
    auto& page = AddGroup(body, "ShopItemsUI1").Add<ShopItemsUI1>();
    page.imgGrenade = Sprite("icons/item_grenade");
    page.imgArmor = Sprite("icons/item_armor");
    Object& counter = AddCounter(page, 2, {.size = {434, 540}, .extras = EnlargeItemCard}, kEmber);
    page.m_TextAbout = AddText(counter, "TextAbout", AlongTop(84, 330).Inset(24, 0), "", kCaption.Sized(21));
    page.m_btnBuy1 = AddPriceButton(counter, "BtnBuy", kCounterButton, "button_buy", Currency::Gold, Tone::Gold);
    return page.object();
}

// The price tag goes where the caption of a card usually is, and the amount above it.
void ArrangePackCard(Object& card) {
    // Works on the same parts as EnlargeItemCard, but for cards of 211 by 264, four to a row.
    auto& item = card.Require<UI1::GripSlideItem1>();
    SetBox(card.Child("ImgIcon"), Fill(14, 26, 14, 82));
    SetBox(card.Child("Plate"), AlongBottom(80, 5).Inset(5, 0));
    SetBox(item.m_label->object(), AlongTop(44, 2).Inset(6, 0));
    item.m_label->text1().style.size = 36;
    SetBox(item.txtEtc1->object(), AlongBottom(32, 10).Inset(10, 0));
    item.txtEtc1->color = kCash;
    SetBox(item.imgEtc1->object(), At(kTopLeft, {9, -9}, {88, 28}));
}

// Starts from an ordinary cash price button, hides the currency icon and adds a struck-out second
// price beside the amount. The path "Price/Amount" has to match what AddPriceButton builds.
UI1::ButtonBasic1& AddDollarButton(Object& counter) {
    UI1::ButtonBasic1& button =
        AddPriceButton(counter, "BtnBuy", kCounterButton, "button_buy", Currency::Money, Tone::Ember);
    Object& amount = button.object().Child("Price/Amount");
    amount.Child("Icon").SetActive(false);
    Label& original = AddLabel(amount, "txtOriginalCost", Sized(0, 30), "", kNumber.Sized(24).Tinted(kAsh));
    // The box itself is made 0 wide, so the label takes its width from its text.
    original.hugWidth = 100;
    // Stretched from edge to edge of the label plus 6, so it sticks out 3 at each end whatever the
    // length of the price.
    AddColor(original, "Strike", Box{kMidLeft, kMidRight, kCentre, {}, {6, 2}}, kBlood);
    return button;
}

// `currency` is "money" or "gold", as in the names of the pictures.
Object& FurnishPackPage(PackPage& page, const std::string& currency, Color color, std::string freeKey) {
    constexpr int kPackPictures = 10;
    for (int row = 1; row <= kPackPictures; ++row) {
        // Picture numbers start at 1 and the list at 0, so images[0] is icons/pack_money_1 and
        // images[9] is icons/pack_money_10 for "money".
        page.images.push_back(Sprite("icons/pack_" + currency + "_" + std::to_string(row)));
    }
    Object& counter = AddCounter(page, 4, {.size = {211, 264}, .extras = ArrangePackCard}, color);
    page.m_TextName->text1().color = color;
    page.m_btnBuy = AddDollarButton(counter);
    // Takes exactly the same place as the buy button, so only one of the two can be shown at a
    // time.
    page.m_btnWatchingAds = AddButton(counter, "BtnWatchingAds", kCounterButton, "button_watching_ad",
                                      {.tone = Tone::Gold, .icon = "advert", .textSize = 34});
    // Hangs from the button but lies above it, from 84 to 12 over its top edge, and so appears and
    // goes with it.
    SetLanguage1& pitch = AddText(*page.m_btnWatchingAds, "TextPitch", AlongTop(72, -84), std::move(freeKey), kHeading);
    // Keeps the text out of the button's own arrangement of icon and caption, which would
    // otherwise make room for it.
    pitch.text1().widget().ignoresLayout = true;
    pitch.text1().widget().blocksPointer = true;  // a touch on it presses the button
    // Two separate spinners: this one belongs to the whole page, the next one to the counter only.
    page.mProgress1 = AddSpinner(page, "Progress1");
    page.mProgress2 = AddSpinner(counter, "Progress2");
    return page.object();
}

// --- The tutorial

struct PageHints {
    // Text keys of the three steps, in the order the hints are stored: choose a row, buy it, go
    // on.
    std::string select, buy, moveOn;
};

void AddPageHints(Object& hints, CataloguePage& page, const PageHints& keys, Parent wayOn) {
    // Asks the page on each call, because the row can change or be absent. Null means there is
    // nothing to point at.
    const auto findRow = [&page]() -> Object* { return page.TutorialRow() ? &page.TutorialRow()->object() : nullptr; };
    // Compares the money with the price on the cash button at the moment of the call. Having
    // exactly the price is enough. The page is held by reference and has to outlive the hint.
    const auto canPay = [&page] { return PersistentData::money >= page.m_btnBuyCash->m_btnVal1->m_intVal1; };
    // The page's name keeps the hints apart, as in "ShopWeaponUI1Select" and
    // "ShopMemberUI1Select".
    const std::string& name = page.object().name;
    page.m_tutorialUI1 = AddHint(hints, name + "Select", keys.select, findRow);
    page.m_tutorialUI2 = AddHint(hints, name + "Buy", keys.buy, *page.m_btnBuyCash, {.canBeDone = canPay});
    page.m_tutorialUI3 = AddHint(hints, name + "MoveOn", keys.moveOn, wayOn);
}

}  // namespace

void AddShop(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "ShopUI", "button_shop", "cart");
    // A narrow title makes room for the tabs, which start at 176 in the same heading.
    screen.title.text1().widget().size.x = 110;
    frame.navigator.shopUI = screen.root;

    ShopWeaponUI1& weapons = AddWeaponPage(screen.body);
    ShopMemberUI1& members = AddMemberPage(screen.body);
    auto& money = AddGroup(screen.body, "ShopMoneyUI1").Add<ShopMoneyUI1>();
    auto& gold = AddGroup(screen.body, "ShopGoldUI1").Add<ShopGoldUI1>();
    // The initialisers run from top to bottom, so the items page is built and the two pack pages
    // are furnished here. The names also become those of the tab objects, and the hints below look
    // up "member1".
    const std::vector<Tab> tabs = {
        {"weapons1", "equipment", &weapons.object()},
        {"member1", "squad", &members.object()},
        {"items1", "grenade", &AddItemsPage(screen.body)},
        {"cash1", "item_money", &FurnishPackPage(money, "money", kCash, "butto_get_free_cash")},
        {"gold1", "item_gold", &FurnishPackPage(gold, "gold", kGold, "butto_get_free_gold")},
    };

    auto& shop = screen.root.Add<ShopUI>();
    // Keeps the order of the tabs, so an index means the same page in both: 0 is weapons and 4 is
    // gold.
    for (const Tab& tab : tabs) shop.UIs.emplace_back(tab.page);
    shop.m_tabs = AddTabs(screen.heading, "Tabs", At(kMidLeft, {176, 0}, {830, 60}), tabs);
    shop.m_btnEquipment =
        AddButton(screen.heading, "BtnEquipment", At(kMidRight, {}, {204, 60}), "button_equipment", {.icon = "person"});

    // The weapon hints lead on to the squad tab and the member hints to the equipment button, so
    // both have to exist by now.
    AddPageHints(frame.hints, weapons, {"select_gun", "buy_this_gun", "recruit_to_fight_together"},
                 shop.m_tabs->object().Child("member1"));
    AddPageHints(frame.hints, members, {"select_squad_members", "recruit_squad_members", "eqiup_gun1"},
                 *shop.m_btnEquipment);
}

}  // namespace dusk
