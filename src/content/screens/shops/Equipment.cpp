/*
 * Builds the equipment screen: a weapon shelf below, with either the player's two hands or the
 * squad above it, chosen by tabs. Both panels keep a reference to the EquipmentUI that owns the
 * shelf. The hints come last, since they point at the shelf, the panels' buttons, a tab and the
 * back button of the menu bar, which has to be there beforehand.
 */
#include "content/screens/kit/Hints.h"
#include "content/screens/shops/ShopParts.h"
#include "content/screens/shops/ShopScreens.h"
#include "menus/BarUI1.h"
#include "menus/EquipmentMemberUI.h"
#include "menus/EquipmentPlayerUI.h"
#include "menus/UIManager.h"

namespace dusk {
namespace {

using namespace ui;

const Vec2 kButtonSize{170, 60};

// Hand 1 or 2, with room for buttons at its bottom right.
Object& AddHandSlot(Parent panel, int hand, const Box& box) {
    // The number goes into the object names and the text key, so hand 2 gives "Slot2", "imgHand2"
    // and "equip_hand2".
    const std::string number = std::to_string(hand);
    Object& slot = AddPanel(panel, "Slot" + number, box);
    // The 88 left free at the bottom holds the buttons, which reach up to 18 + 60 = 78.
    Object& stage = AddStage(slot, "imgHand" + number, Fill(14, 14, 14, 88));
    const Picture& weapon = AddPicture(stage, "Image", Fill(12, 12, 12, 12), nullptr);
    AddText(weapon, "TextName", At(kBottomLeft, {4, -4}, {300, 40}), "", kHeading.Left().Outlined());

    // A sibling of the weapon picture, so that either can be shown without the other.
    Object& empty = AddGroup(stage, "Empty");
    AddIcon(empty, "Icon", At(kCentre, {0, 20}, {120, 120}), "equipment", Faded(kInk, 0.55f));
    AddText(empty, "Text", At(kCentre, {0, -64}, {300, 40}), "equip_empty_hand", kHeading.Tinted(kAsh));
    AddText(slot, "TextHand", At(kBottomLeft, {24, 18}, {220, kButtonSize.y}), "equip_hand" + number,
            kHeading.Sized(34).Left().Tinted(kAsh));
    return slot;
}

UI1::ButtonBasic1& AddEquipButton(Object& slot, std::string name) {
    return AddButton(slot, std::move(name), At(kBottomRight, {-20, 18}, kButtonSize), "button_equip",
                     {.tone = Tone::Ember});
}

EquipmentPlayerUI& AddPlayerPanel(Object& body) {
    auto& panel = AddGroup(body, "EquipmentPlayerUI", kAboveShelf).Add<EquipmentPlayerUI>();
    // Each half gives up 6 at the middle, which makes a gap of 12 between the slots.
    Object& first = AddHandSlot(panel, 1, Span({0, 0}, {0.5f, 1}).Inset(0, 0, 6, 0));
    Object& second = AddHandSlot(panel, 2, Span({0.5f, 0}, {1, 1}).Inset(6, 0, 0, 0));
    panel.m_btnEquip1 = AddEquipButton(first, "BtnEquip1");
    panel.m_btnEquip2 = AddEquipButton(second, "BtnEquip2");
    // The equip button covers 20 to 190 from the right edge. This one starts at 28 + 170 = 198,
    // which leaves 8 between them. Only the second hand gets such a button.
    panel.m_btnRemove2 =
        AddButton(second, "BtnRemove2", At(kBottomRight, {-28 - kButtonSize.x, 18}, {150, kButtonSize.y}),
                  "equip_remove", {.icon = "close", .textSize = 26});
    return panel;
}

EquipmentMemberUI& AddSquadPanel(Object& body) {
    auto& panel = AddPanel(body, "EquipmentMemberUI", kAboveShelf).Add<EquipmentMemberUI>();
    panel.m_gripMember = AddButtonStrip(panel, "Members", Fill(8, 8, 8, 6), {262, 314}, "button_equip", "close");
    Object& note = AddGroup(panel, "EmptyNote");
    AddIcon(note, "Icon", At(kCentre, {0, 44}, {130, 130}), "squad", Faded(kAsh, 0.4f));
    AddText(note, "Text", At(kCentre, {0, -66}, {800, 70}), "equip_no_squad", kBody.Sized(26).Tinted(kAsh));
    panel.m_emptyNote = note;
    return panel;
}

void AddHints(const MenuFrame& frame, EquipmentUI& screen, EquipmentPlayerUI& player, EquipmentMemberUI& squad) {
    // Captures the shelf's list by reference and looks at it on each call, so weapons added later
    // are found. An empty list gives null. The shelf has to be stored in the screen before this
    // line runs and must outlive the hint.
    const auto firstWeapon = [&items = screen.m_gripSlide1->items]() -> Object* {
        return items.empty() ? nullptr : &items.front()->object();
    };
    const auto fitsHand = [&player] { return EquipmentPlayerUI::CanEquip(0, player.selectedEntry()); };
    player.m_tutorialUI1 = AddHint(frame.hints, "HandSelect", "select_gun", firstWeapon);
    player.m_tutorialUI2 = AddHint(frame.hints, "HandEquip", "eqiup_gun", *player.m_btnEquip1, {.canBeDone = fitsHand});
    // "member1" is the name given to the squad tab in AddEquipment, so the two have to change
    // together.
    player.m_tutorialUI3 =
        AddHint(frame.hints, "HandMoveOn", "equip_gun_to_squads", screen.m_tabs->object().Child("member1"));

    const auto& members = squad.m_gripMember->items;
    // Like firstWeapon, this reads the live list and gives null as long as there are no members.
    const auto firstButton = [&members]() -> Object* {
        return members.empty() ? nullptr : &members.front()->m_button1->object();
    };
    const auto fitsMember = [&squad, &members] { return squad.CanEquip(*members.front()); };
    squad.m_tutorialUI1 = AddHint(frame.hints, "SquadSelect", "select_gun", firstWeapon);
    squad.m_tutorialUI2 =
        AddHint(frame.hints, "SquadEquip", "equip_gun_to_squads1", firstButton, {.canBeDone = fitsMember});
    squad.m_tutorialUI3 = AddHint(frame.hints, "SquadMoveOn", "go_to_main", *frame.navigator.barUI->m_btnBack);
}

}  // namespace

void AddEquipment(const MenuFrame& frame) {
    const MenuScreen parts = AddMenuScreen(frame, "EquipmentUI", "button_equipment", "equipment");
    frame.navigator.equipmentUI = parts.root;

    auto& screen = parts.root.Add<EquipmentUI>();
    AddSkin(parts.body, "Tray", AlongBottom(kShelfHeight - 18, 14).Inset(-6, 0), kRoundedSkin, Faded(kInk, 0.55f));
    screen.m_gripSlide1 = AddWeaponShelf(parts.body);
    EquipmentPlayerUI& player = AddPlayerPanel(parts.body);
    EquipmentMemberUI& squad = AddSquadPanel(parts.body);
    player.equipmentUI = screen;
    squad.equipmentUI = screen;
    // The tabs take pointers to the two panels, so both panels must be built by now, and AddHints
    // needs the tabs in turn.
    screen.m_tabs = AddTabs(parts.heading, "Tabs", Sized(440, 60),
                            {{"player1", "person", &player.object()}, {"member1", "squad", &squad.object()}});
    screen.m_btnShop =
        AddButton(parts.heading, "BtnShop", At(kMidRight, {}, {204, 60}), "button_shop", {.icon = "cart"});
    AddHints(frame, screen, player, squad);
}

}  // namespace dusk
