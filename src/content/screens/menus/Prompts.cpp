/*
 * Builds the dialogs that come up over the whole menu: the level-up reward, the request for a
 * rating and the daily reward. Each starts as a hidden dialog from AddPrompt, gets its component
 * on the root, and has its labels and buttons stored in that component, which then goes to the
 * navigator. The daily prizes are constant tables, turned into one grid of item objects for each
 * table. Nothing here decides when a prompt is shown or what is paid out.
 */
#include "content/screens/menus/Prompts.h"

#include <array>

#include "content/screens/kit/Dialogs.h"
#include "menus/DailyReward1.h"
#include "menus/LevelUpUI.h"
#include "menus/NoticeRate.h"
#include "menus/UIManager.h"
#include "platform/input/BackHandler.h"

namespace dusk {
namespace {

using namespace ui;
using Kind = DailyRewardItem1::kindEnum;

// One day of a table. The day is not stored, since it follows from the place in the table: the
// first entry is day 1.
struct DailyPrize {
    Kind kind;
    int amount;
    const char* picture;
};
using DailyTable = std::array<DailyPrize, DailyReward1::m_maxIndex>;

// For a streak that began before the current table.
constexpr DailyTable kOlderDailyTable{{
    {Kind::cash, 1000, "icons/pack_money_1"},
    {Kind::gold, 3, "icons/pack_gold_1"},
    {Kind::cash, 3000, "icons/pack_money_2"},
    {Kind::grenade, 2, "icons/item_grenade"},
    {Kind::gold, 8, "icons/pack_gold_2"},
    {Kind::cash, 6000, "icons/pack_money_3"},
    {Kind::grenade, 4, "icons/item_grenade"},
    {Kind::gold, 15, "icons/pack_gold_3"},
    {Kind::cash, 15000, "icons/pack_money_5"},
    {Kind::gold, 40, "icons/pack_gold_5"},
}};

// The length is fixed by DailyReward1::m_maxIndex. More entries than that do not compile, but
// fewer do, and leave days with an amount of 0 and a null picture, from which AddPrize cannot make
// a string. Change both tables together with that constant.
constexpr DailyTable kDailyTable{{
    {Kind::cash, 2000, "icons/pack_money_1"},
    {Kind::gold, 5, "icons/pack_gold_1"},
    {Kind::grenade, 3, "icons/item_grenade"},
    {Kind::cash, 6000, "icons/pack_money_3"},
    {Kind::gold, 15, "icons/pack_gold_3"},
    {Kind::grenade, 5, "icons/item_grenade"},
    {Kind::Vector9, 1, "weapons/Vector"},
    {Kind::cash, 20000, "icons/pack_money_5"},
    {Kind::gold, 30, "icons/pack_gold_4"},
    {Kind::gold, 60, "icons/pack_gold_6"},
}};

// A dialog that only its own buttons close. While it shows, Back does nothing, rather than reach the screen behind.
Dialog AddPrompt(const MenuFrame& frame, std::string name, Vec2 size, std::string titleKey) {
    const Dialog dialog = AddDialog(frame.prompts, std::move(name), size, std::move(titleKey));
    dialog.root.SetActive(false);
    dialog.cross.object().SetActive(false);
    dialog.root.Add<BackHandler>(BackHandler::Level::panel, nullptr);
    return dialog;
}

// The offset x is measured from the middle to the centre of the button. Two answers at -130 and
// 130 are 260 apart, which leaves 20 between buttons 240 wide.
Button& AddAnswer(const Dialog& dialog, std::string name, float x, std::string key, Tone tone) {
    return *AddButton(dialog.body, std::move(name), At(kBottom, {x, 28}, {240, 72}), std::move(key), {.tone = tone})
                .m_button;
}

// A card with a lit picture over an amount. Gives the amount.
Label& AddPrize(Parent card, const std::string& picture, Color color, float top) {
    AddSkin(card, "Face", Fill(), kCardSkin, Color(1.25f, 1.25f, 1.3f, 1));
    AddWash(card, "Light", Fill(4, top - 14, 4, 30), "ui/glow", Faded(color, 0.3f));
    // Stops 46 above the bottom of the card, where the amount begins: 6 + 40. The glow behind it
    // starts 14 higher than the picture.
    AddPicture(card, "Picture", Fill(10, top, 10, 46), Sprite(picture));
    return AddLabel(card, "TxtAmount", AlongBottom(40, 6).Inset(8, 0), "", kNumber.Tinted(color));
}

void AddDay(Object& table, int day, const DailyPrize& prize) {
    // The size is zero because the grid gives its cells their size.
    auto& item = AddGroup(table, "Day" + std::to_string(day), Sized(0, 0)).Add<DailyRewardItem1>();
    // Counts from 1, as AddTable passes it, not from 0 as the table does.
    item.m_index = day;
    item.m_kind = prize.kind;
    item.m_val = prize.amount;
    item.m_label = AddPrize(item, prize.picture, prize.kind == Kind::gold ? kGold : kBone, 38);
    AddText(item, "TxtDay", AlongTop(32, 6).Inset(8, 0), "daily_day", kHeading.Sized(24).Tinted(kAsh)).m_vals = {
        std::to_string(day)};

    // Added after the prize and the day, so that it dims them and sets the check on top. The
    // selection frame comes later still and stays bright on a claimed day. Neither is switched off
    // here.
    item.claimedMark = AddSkin(item, "Claimed", Fill(2), kRoundedSkin, Faded(kInk, 0.7f)).object();
    AddIcon(*item.claimedMark, "Check", Sized(64, 64), "check", kCash);
    item.m_imgSelected = AddSkin(item, "ImgSelected", Fill(), kSelectionSkin, kEmber);
    AddWash(*item.m_imgSelected, "Glow", Fill(14, 90, 14, 14), "ui/gradient_down", Faded(kEmber, 0.25f));
}

DailyReward1::RewardItems AddTable(Object& body, std::string name, const DailyTable& prizes) {
    // Five columns of 176 with four gaps of 14 make 936, and two rows of 180 with one gap make
    // 374. This holds ten days; a longer table needs a larger box.
    Object& table = AddGrid(body, std::move(name), At(kTop, {0, -58}, {936, 374}), 5, {176, 180}, 14);
    int day = 0;
    // Raised before the call, so the first prize becomes day 1.
    for (const DailyPrize& prize : prizes) AddDay(table, ++day, prize);
    return {.itemsForm = table};
}

LevelUpUI& AddLevelUp(const MenuFrame& frame) {
    const Dialog dialog = AddPrompt(frame, "LevelUpUI", {700, 560}, "level_up_title");
    auto& prompt = dialog.root.Add<LevelUpUI>();
    Object& banner = AddGroup(dialog.body, "Banner", AlongTop(170, 2).Inset(12, 0));
    // The rays are 420 high in a banner of 170, so without this they would spill over the prizes
    // below.
    banner.Add<ClipArea>();
    AddWash(banner, "Rays", Sized(680, 420), "ui/rays", Faded(kEmber, 0.55f));
    prompt.txtLevel = AddLabel(banner, "TxtLevel", Sized(600, 130), "", kTitle.Sized(104).Tinted(kGold).Outlined(2));

    Object& prizes = AddRow(dialog.body, "Prizes", At(kTop, {0, -184}, {640, 176}), 18);
    Object& health = AddGroup(prizes, "Health", Sized(196, 176));
    prompt.txtEarnedHeath = AddPrize(health, "icons/heart", kBone, 26);
    // AddPrize leaves its picture untinted and uses the colour for the glow and the amount. The
    // heart is therefore coloured afterwards, found by the name AddPrize gave it.
    health.Child("Picture").Require<Picture>().color = kBlood;
    prompt.txtEarnedGold = AddPrize(AddGroup(prizes, "Gold", Sized(196, 176)), "icons/item_gold", kGold, 12);
    prompt.txtEarnedCash = AddPrize(AddGroup(prizes, "Cash", Sized(196, 176)), "icons/item_money", kCash, 12);
    prompt.BtnContinue = AddAnswer(dialog, "BtnContinue", 0, "button_continue", Tone::Ember);
    return prompt;
}

NoticeRate& AddRating(const MenuFrame& frame) {
    const Dialog dialog = AddPrompt(frame, "NoticeRate", {680, 440}, "label_rate1_title");
    auto& prompt = dialog.root.Add<NoticeRate>();
    Object& stars = AddRow(dialog.body, "Stars", AlongTop(72, 24), 8);
    // The stars are plain pictures without buttons. The answer is given with the two buttons
    // below.
    for (int star = 0; star < 5; ++star) AddPicture(stars, "Star", Sized(72, 72), Sprite("ui/star_full"));
    // Fits between the stars, which end at 24 + 72 = 96 from the top, and the answers, which reach
    // 28 + 72 = 100 from the bottom.
    AddText(dialog.body, "TxtMessage", Fill(32, 106, 32, 116), "label_rate1_message", kStrong);
    prompt.btnRate = AddAnswer(dialog, "BtnRate", -130, "button_rate", Tone::Ember);
    prompt.btnCancel = AddAnswer(dialog, "BtnCancel", 130, "button_cancel", Tone::Dark);
    return prompt;
}

}  // namespace

void AddLevelPrompts(const MenuFrame& frame) {
    frame.navigator.levelUpUI = AddLevelUp(frame);
    frame.navigator.noticeRate = AddRating(frame);
}

void AddDailyReward(const MenuFrame& frame) {
    const Dialog dialog = AddPrompt(frame, "DailyReward", {1010, 628}, "label_daily_bouse");
    auto& popup = dialog.root.Add<DailyReward1>();
    AddText(dialog.body, "TxtNote", AlongTop(36, 12).Inset(40, 0), "daily_note", kBody.Tinted(kAsh));
    // The place in this list tells the tables apart: 0 is the older one, 1 the current one. Both
    // grids fill the same box, so they are readable only when one of them is hidden.
    popup.m_rewardItemsList = {AddTable(dialog.body, "OlderTable", kOlderDailyTable),
                               AddTable(dialog.body, "Table", kDailyTable)};
    popup.btnConfirm = AddAnswer(dialog, "BtnConfirm", 0, "button_confirm", Tone::Ember);
    frame.navigator.m_dailyReward1 = popup;
}

}  // namespace dusk
