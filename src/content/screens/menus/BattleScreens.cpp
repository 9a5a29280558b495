/*
 * Builds the campaign and endless mode screens and gives their root objects to the navigator. Each
 * screen is made the same way: AddMenuScreen supplies the frame, the screen's component is added
 * to the root, and the parts built in the body are stored in that component's fields. Texts with
 * an empty key, and pictures without an image, are left for later code to fill. The Dress
 * functions run as the extras of list items, once the item is complete, and change its parts by
 * name. A body holds its content at the top and a footer of buttons below.
 */
#include "content/screens/menus/BattleScreens.h"

#include "content/screens/kit/Lists.h"
#include "menus/BattleSelectUI1.h"
#include "menus/BattleSelectUI2.h"
#include "menus/DeploymentUI1.h"
#include "menus/EndlessSelectUI.h"
#include "menus/EndlessUI.h"
#include "menus/UIManager.h"

namespace dusk {
namespace {

using namespace ui;
using UI1::ButtonBasic1;

// Needs a sprite for every number, from weeks/week_1 to weeks/week_15.
constexpr int kWeeks = 15;
constexpr int kRewardRows = 5;
constexpr float kFooterHeight = 80;
constexpr float kContentHeight = 456;  // of a screen's body, above its footer

// Works on any screen derived from HubScreen. The buttons take 0 to 200 and 212 to 432 from the
// left, and being 68 high and raised by 6 they are centred in the footer of 80.
void AddShopAndEquipment(HubScreen& screen, Object& body) {
    screen.m_btnShop =
        AddButton(body, "BtnShop", At(kBottomLeft, {0, 6}, {200, 68}), "button_shop", {.icon = "cart", .textSize = 30});
    screen.m_btnEquipment = AddButton(body, "BtnEquipment", At(kBottomLeft, {212, 6}, {220, 68}), "button_equipment",
                                      {.icon = "equipment", .textSize = 30});
}

ButtonBasic1& AddAction(Object& body, std::string name, std::string key, const std::string& icon) {
    return AddButton(body, std::move(name), At(kBottomRight, {}, {300, kFooterHeight}), std::move(key),
                     {.tone = Tone::Ember, .icon = icon});
}

// It darkens toward its foot, where words go.
Picture& AddPhotograph(Parent parent, std::string name, const Box& box, ImagePtr image) {
    // The image may be null when it is chosen later, as for the week picture. The dark foot is a
    // child of the picture, so it hides with it.
    Picture& photograph = AddPicture(parent, std::move(name), box, std::move(image), Picture::Fit::Cover);
    AddWash(photograph, "Foot", Span({0, 0}, {1, 0.6f}), "ui/gradient_down", Faded(kInk, 0.9f));
    return photograph;
}

// A sunken box with an icon and a caption at its top. Its value goes in kFigureBox.
Object& AddFigure(Parent parent, const Box& box, const std::string& key, const std::string& icon) {
    // The key serves both as the object's name and as its caption, so changing a caption's key
    // also renames the figure.
    Object& figure = AddInset(parent, key, box);
    AddIcon(figure, "Icon", At(kTopLeft, {14, -12}, {24, 24}), icon, kEmber);
    AddText(figure, "TxtName", AlongTop(32, 8).Inset(46, 0, 10, 0), key, kHeading.Sized(24).Tinted(kAsh).Left());
    return figure;
}
// Starts 40 down, where the caption's line ends (8 + 32). In a figure 96 high that leaves 96 - 40
// - 8 = 48 for the value.
const Box kFigureBox = Fill(16, 40, 16, 8);
const TextLook kFigure = kNumber.Sized(44).Left();

// --- Weeks

void DressWeekCard(Object& card) {
    // The plate grows from 40 to 68, so its top is now 73 above the card's foot. The picture has
    // to end there too, which is why both boxes are set from this one number.
    constexpr float kPlate = 68;
    SetBox(card.Child("ImgIcon"), Fill(5, 5, 5, kPlate + 5));
    SetBox(card.Child("Plate"), AlongBottom(kPlate, 5).Inset(5, 0));
    Object& caption = card.Child("Plate/TxtLabel");
    SetBox(caption, Fill(18, 4, 150, 4));
    // Only the text style is replaced. The colour, outline and shadow stay those the card was
    // built with.
    caption.Require<Label>().style = kTitle.Sized(44).Left().style;
    for (const char* name : {"Stars", "Progress"}) {
        // Unlit and lit stars get the same box and scale, or they would no longer coincide. At
        // 1.35 they are about 122 wide and end some 142 from the card's right edge, clear of the
        // caption, which stops 5 + 150 = 155 from it.
        SetBox(card.Child(name), At(kBottomRight, {-20, 19}, {90, 30}));
        card.Child(name).SetLocalScale(Vec3(1.35f));
    }
    Object& veil = card.Child("ImgLocked");
    // The veil now covers the caption plate as well as the picture. The reason added below is its
    // child, so it appears together with the lock.
    SetBox(veil, Fill(2));
    SetBox(veil.Child("Lock"), At(kCentre, {0, 56}, {72, 72}));
    AddText(veil, "TxtReason", At(kCentre, {0, -22}, {300, 60}), "week_locked", kStrong.Sized(21).Outlined());
}

Object& AddWeeks(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "BattleSelectUI1", "campaign_title", "calendar");
    auto& weeks = screen.root.Add<BattleSelectUI1>();
    // The list counts from 0, so Images[0] is the picture of week 1.
    for (int week = 1; week <= kWeeks; ++week) weeks.Images.push_back(Sprite("weeks/week_" + std::to_string(week)));

    // The row of cards runs from one edge of the display to the other.
    const Box strip{kMidLeft, kMidRight, kCentre, {0, 12}, {0, 424}};
    // The strip's height of 424 is the card's 392 plus the 32 that a list needs for its glow and
    // scroll bar. The stars must stay above 0, because DressWeekCard looks up groups that are made
    // only then.
    const ItemLook card{.size = {470, 392}, .fit = Picture::Fit::Cover, .stars = 3, .extras = DressWeekCard};
    weeks.m_gripSlide1 = AddHorizontalList(screen.root, "Weeks", strip, CardItem(card));
    // The strip hangs on the root and reaches the edges of the display, so its ends get 24 in
    // place of the usual 10. The Stack is found below the list, on the scroll view's content.
    weeks.m_gripSlide1->object().GetInChildren<Stack>()->padding.x = 24;
    weeks.m_btnPlay = AddAction(screen.body, "BtnPlay", "button_play", "battle");
    AddShopAndEquipment(weeks, screen.body);
    return screen.root;
}

// --- Phases

// Its title stays bright over the glow of the selection, and its lock covers the star.
void DressPhaseRow(Object& row) {
    // FinishItem puts the selection frame over the label, so the label is moved above it here. The
    // veil has to move after the label to end up on top of both.
    row.Child("TxtLabel").MoveToLast();
    Object& veil = row.Child("ImgLocked");
    veil.MoveToLast();
    // The disc spans 8 to 52 from the row's right edge and so hides the star at 14 to 44. It goes
    // first among the veil's children to lie behind the lock.
    AddWash(veil, "Back", At(kMidRight, {-6, 0}, {44, 44}), "ui/disc", kInk).object().MoveToFirst();
}

void AddPhaseReward(BattleSelectUI2& phases, const Box& box) {
    // Uses phases.detail, so AddPhaseDetail has to set that before it calls this.
    phases.reward = AddFigure(*phases.detail, box, "label_rewards", "gift");
    Object& amounts = AddRow(*phases.reward, "Amounts", kFigureBox, 8, Align::Start);
    AddIcon(amounts, "ImageMoney", Sized(44, 44), "item_money");
    phases.textMoney = AddLabel(amounts, "TextMoney", Sized(0, 48), "", kFigure.Sized(38).Tinted(kCash));
    // With this label at 130 the row takes 44 + 8 + 130 + 8 + 44 + 8 + 56 = 298 of the 308 inside
    // a figure 340 wide. A wider number or icon needs the space from another.
    phases.textMoney->hugWidth = 130;
    phases.imageGold = AddIcon(amounts, "ImageGold", Sized(44, 44), "item_gold").object();
    phases.textGold = AddLabel(amounts, "TextGold", Sized(56, 48), "", kFigure.Sized(38).Tinted(kGold));

    // Fills the same cell as the reward and is added after it, so it covers the reward wherever
    // both are shown.
    phases.clearedMark = AddInset(*phases.detail, "Cleared", box);
    Object& cleared = AddRow(*phases.clearedMark, "Row", Fill(), 12);
    AddPicture(cleared, "Star", Sized(52, 52), Sprite("ui/star_full"));
    AddText(cleared, "Text", Sized(0, 52), "phase_cleared", kTitle.Sized(42).Tinted(kGold)).text1().hugWidth = 220;
}

void AddPhaseDetail(BattleSelectUI2& phases, Object& panel) {
    // Gives the box of a figure in a grid of two by two. Rows count downward while heights are
    // measured from the foot, so row 0 is at 122 and row 1 at 18. Columns start at 18 and 368,
    // which leaves 10 between them.
    const auto cell = [](int column, int row) {
        return At(kBottomLeft, Vec2(18 + 350 * column, 122 - 104 * row), {340, 96});
    };
    Object& detail = AddGroup(panel, "Detail");
    phases.detail = detail;
    // The sheet ends 8 + 222 = 230 above the panel's foot, just where the gradient below it in the
    // code begins. Both have one colour, so the picture fades into the sheet without a seam;
    // change their heights and colours together.
    AddColor(detail, "Sheet", AlongBottom(222, 8).Inset(8, 0), Rgb(0x17191E));
    AddWash(detail, "Dusk", AlongBottom(120, 230).Inset(8, 0), "ui/gradient_down", Rgb(0x17191E));
    phases.textPhase =
        AddLabel(detail, "TextPhase", AlongBottom(70, 226).Inset(24, 0), "", kTitle.Sized(60).Left().Outlined());

    Object& mission =
        AddRow(AddFigure(detail, cell(0, 0), "label_mission1", "skull"), "Goal", kFigureBox, 10, Align::Start);
    phases.textMission = AddLabel(mission, "TextMission", Sized(0, 48), "", kFigure);
    phases.textMission->hugWidth = 120;
    phases.textMission_txtSub1 = AddText(mission, "txtSub1", Sized(160, 48), "", kHeading.Left());

    Object& squad = AddFigure(detail, cell(1, 0), "label_max_deployment", "squad");
    phases.textMaxDeployment = AddLabel(squad, "TextMaxDeployment", kFigureBox, "", kFigure);
    Object& difficulty = AddFigure(detail, cell(0, 1), "label_difficulty", "warning");
    phases.slideDifficulty = AddBar(difficulty, "SlideDifficulty", AlongBottom(22, 20).Inset(16, 0), kBlood);
    AddPhaseReward(phases, cell(1, 1));
}

Object& AddPhases(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "BattleSelectUI2", "", "calendar");
    auto& phases = screen.root.Add<BattleSelectUI2>();
    // The title is built without a key and passed to the component, which can then set it.
    phases.m_textTitle = screen.title;

    Object& well = AddInset(screen.body, "Well", At(kTopLeft, {}, {492, kContentHeight}));
    // The list is 492 - 4 = 488 wide. Its rows end at 10 + 460 = 470 and the scroll bar runs from
    // 480 to 485, so the two do not touch.
    phases.m_gripSlide1 = AddVerticalList(well, "GrpItemList2", Fill(2),
                                          RowItem({.size = {460, 68}, .stars = 1, .extras = DressPhaseRow}));

    Object& panel = AddPanel(screen.body, "Panel", At(kTopRight, {}, {726, kContentHeight}));
    Object& window = AddGroup(panel, "Window", Fill(8));
    // The picture starts 80 above the window, and this cuts off the part that would stand out over
    // the panel.
    window.Add<ClipArea>();
    // The detail covers its lower half, so its middle is raised into the upper one.
    phases.weekPicture = AddPhotograph(window, "WeekPicture", AlongTop(400, -80), nullptr);
    // Added after the window to lie over the picture. It is a child of the panel and not of the
    // window, so it can be hidden while the picture stays.
    AddPhaseDetail(phases, panel);

    phases.m_btnSelect = AddAction(screen.body, "BtnSelect", "button_select", "check");
    AddShopAndEquipment(phases, screen.body);
    return screen.root;
}

// --- Deployment

void DressMemberRow(Object& row) {
    // The row as built leaves the label 60 between the two pictures, so it moves up and runs above
    // the second one. The 56 at the right keeps it clear of the tick.
    const Box name = AlongTop(44, 10).Inset(150, 0, 56, 0);
    SetBox(row.Child("TxtLabel"), name);
    SetBox(row.Child("ImgIcon2"), At(kBottomLeft, {150, 8}, {170, 76}));
    // The tick belongs to the selection frame, so it shows and hides with it. The frame reaches 12
    // beyond the row, so 24 from its corner is 12 from the row's.
    const Picture& tick =
        AddWash(row.Child("ImgSelected"), "Tick", At(kTopRight, {-24, -24}, {38, 38}), "ui/disc", kEmber);
    AddIcon(tick, "Check", Fill(7), "check", kInk);
}

Object& AddDeployment(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "DeploymentUI", "label_deployment", "squad");
    auto& deployment = screen.root.Add<DeploymentUI1>();

    Object& well = AddInset(screen.body, "Well", At(kTopLeft, {}, {918, kContentHeight}));
    const ItemLook member{.size = {440, 130}, .iconWidth = 130, .icon2Width = 170, .extras = DressMemberRow};
    // Two columns take 440 + 12 + 440 = 892, and with 10 of padding at both sides 912 of the 914
    // available. A wider row would not fit beside another.
    deployment.m_gripSlide1 = AddVerticalList(well, "Members", Fill(2, 9, 2, 0), RowItem(member), 2);
    // Shares the well with the list and is added after it. It is stored as an object so that the
    // component can show or hide icon and text at once.
    deployment.emptyNote = AddGroup(well, "Empty");
    AddIcon(*deployment.emptyNote, "Icon", At(kCentre, {0, 44}, {128, 128}), "person", Faded(kAsh, 0.35f));
    AddText(*deployment.emptyNote, "Text", At(kCentre, {0, -60}, {700, 48}), "deploy_alone", kHeading.Tinted(kAsh));

    Object& panel = AddPanel(screen.body, "Panel", At(kTopRight, {}, {300, kContentHeight}));
    Object& chosen = AddFigure(panel, AlongTop(130, 20).Inset(18, 0), "member1", "person");
    deployment.m_textCount = AddLabel(chosen, "TextCount", kFigureBox, "", kNumber.Sized(68).Tinted(kEmber));
    // The first figure ends at 20 + 130 = 150, so a start of 162 leaves 12 between them. The note
    // below takes the last 144 of the panel and starts 20 under this one.
    Object& places = AddFigure(panel, AlongTop(130, 162).Inset(18, 0), "label_max_deployment", "squad");
    deployment.m_textMaxCount = AddLabel(places, "TextMaxCount", kFigureBox, "", kNumber.Sized(68));
    deployment.pickNote =
        AddText(panel, "TxtNote", AlongBottom(120, 24).Inset(26, 0), "deploy_note", kBody.Tinted(kAsh)).object();

    deployment.m_btnPlay = AddAction(screen.body, "BtnPlay", "button_play1", "battle");
    return screen.root;
}

// --- Endless mode

ButtonBasic1& AddMapCard(Object& body, std::string name, Vec2 corner, const std::string& map, std::string key) {
    Object& card = AddSkin(body, std::move(name), At(corner, {}, {608, kContentHeight}), kPanelSkin).object();
    // The button sits on the card itself, so the whole card can be pressed, picture and texts
    // included.
    card.Add<Button>().pressedScale = 0.98f;
    auto& button = card.Add<ButtonBasic1>();
    // `map` is part of both the sprite's name and the note's text key. "city" needs
    // weeks/endless_city and endless_city_note, so a new map needs both as well.
    AddPhotograph(card, "Picture", Fill(8, 8, 8, 106), Sprite("weeks/endless_" + map));
    button.m_label1 = AddText(card, "TxtLabel", At(kBottomLeft, {26, 52}, {380, 60}), std::move(key), kTitle.Left());
    button.m_label2 =
        AddText(card, "TxtBest", At(kBottomRight, {-26, 56}, {170, 48}), "", kNumber.Sized(38).Tinted(kGold).Right());
    AddText(card, "TxtNote", AlongBottom(32, 20).Inset(26, 0), "endless_" + map + "_note", kCaption.Sized(22).Left());

    const Color bright{1.6f, 1.55f, 1.45f, 1};  // a locked button is dimmed as a whole
    // Has the box of the picture, so the name, best result and note below it stay uncovered on a
    // locked map. The lock and the unlocking text are its children and go with it.
    button.m_imgLocked1 = AddColor(card, "ImgLocked", Fill(8, 8, 8, 106), Faded(kInk, 0.55f));
    AddIcon(*button.m_imgLocked1, "Lock", At(kCentre, {0, 36}, {84, 84}), "lock", bright);
    button.m_txtUnlock1 = AddText(*button.m_imgLocked1, "TxtUnlock", At(kCentre, {0, -44}, {480, 50}), "",
                                  kHeading.Sized(38).Tinted(bright));
    return button;
}

Object& AddEndlessChoice(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "EndlessSelectUI", "label_endless_mode", "infinity");
    auto& choice = screen.root.Add<EndlessSelectUI>();
    choice.m_btnCity1 = AddMapCard(screen.body, "BtnCity", kTopLeft, "city", "label_industrial_city1");
    choice.m_btnAirport1 = AddMapCard(screen.body, "BtnAirport", kTopRight, "airport", "label_airport1");
    AddShopAndEquipment(choice, screen.body);
    return screen.root;
}

void AddBests(EndlessUI& map, Object& body) {
    Object& panel = AddPanel(body, "Bests", At(kTopLeft, {}, {800, kContentHeight}));
    const Box window = Fill(8, 8, 8, 120);
    map.cityPicture = AddPhotograph(panel, "City", window, Sprite("weeks/endless_city")).object();
    // Lies exactly over the city's picture. Both are stored so that the screen can show the one
    // for its map; with both on, this one hides the other.
    map.airportPicture = AddPhotograph(panel, "Airport", window, Sprite("weeks/endless_airport")).object();

    const Vec2 figure{376, 96};
    const Vec2 button{376, 60};
    const ButtonLook ranking{.icon = "trophy", .textSize = 28};
    // The figures stand 86 to 182 above the panel's foot and the pictures end at 120, so they
    // overlap the darkened part by 62. They must be added after the pictures to stay visible.
    Object& wave = AddFigure(panel, At(kBottomLeft, {18, 86}, figure), "label_highest_wave", "skull");
    map.m_txtBestWave = AddLabel(wave, "TxtBestWave", kFigureBox, "", kFigure);
    // This field takes the inner m_button, as does the score's below, while the screen's other
    // button fields take the ButtonBasic1 itself.
    map.m_btnWaveRanking =
        AddButton(panel, "BtnWaveRanking", At(kBottomLeft, {18, 18}, button), "button_wave_ranking", ranking).m_button;
    Object& score = AddFigure(panel, At(kBottomRight, {-18, 86}, figure), "label_highest_score", "star");
    map.m_txtBestScore = AddLabel(score, "TxtBestScore", kFigureBox, "", kFigure);
    map.m_btnRanking =
        AddButton(panel, "BtnRanking", At(kBottomRight, {-18, 18}, button), "button_score_ranking", ranking).m_button;
}

void AddWaveRewards(EndlessUI& map, Object& body) {
    Object& panel = AddPanel(body, "Rewards", At(kTopRight, {}, {418, kContentHeight}));
    AddText(panel, "TxtTitle", AlongTop(48, 14).Inset(20, 0), "label_rewards", kHeading.Sized(36));
    Object& rows = AddColumn(panel, "Rows", Fill(18, 70, 18, 18), 8);
    // Both lists grow together, so one index gives the wave and the gold of the same row. Five
    // rows of 67 with gaps of 8 take 367 of the 368 inside the panel, so another row needs smaller
    // ones.
    for (int index = 0; index < kRewardRows; ++index) {
        Object& row = AddInset(rows, "Row", Sized(382, 67));
        map.rewardWaves.emplace_back(AddLabel(row, "TxtWave", AlongLeft(190, 20), "", kNumber.Left()));
        map.rewardVals.emplace_back(AddAmount(row, "Gold", At(kMidRight, {-20, 0}, {140, 48}), "item_gold",
                                              kNumber.Sized(36).Tinted(kGold).Right()));
    }
}

Object& AddEndlessMap(const MenuFrame& frame) {
    const MenuScreen screen = AddMenuScreen(frame, "EndlessUI", "", "infinity");
    auto& map = screen.root.Add<EndlessUI>();
    map.m_txtTitle = screen.title;
    // The title is given a fixed width to leave the right of the heading to the cost. That row is
    // 400 wide and needs 40 + 8 + 340 = 388.
    screen.title.text1().widget().size.x = 760;
    Object& cost = AddRow(screen.heading, "Cost", AlongRight(400), 8, Align::End);
    AddIcon(cost, "Icon", Sized(40, 40), "item_plays");
    AddText(cost, "Text", Sized(0, 40), "endless_cost", kHeading.Sized(28).Tinted(kAsh)).text1().hugWidth = 340;

    AddBests(map, screen.body);
    AddWaveRewards(map, screen.body);
    // Two buttons of 240 and a gap of 12 take 492 of the 520, and the row is packed to the right,
    // away from the shop and equipment buttons at the left.
    Object& runs = AddRow(screen.body, "Runs", At(kBottomRight, {}, {520, kFooterHeight}), 12, Align::End);
    const Box run = Sized(240, kFooterHeight);
    map.m_btnPlayNew = AddButton(runs, "BtnPlayNew", run, "button_endless_playNew",
                                 {.tone = Tone::Ember, .icon = "battle", .textSize = 31});
    map.m_btnPlaySaved = AddButton(runs, "BtnPlaySaved", run, "button_endless_playSaved",
                                   {.tone = Tone::Ember, .icon = "forward", .textSize = 31});
    AddShopAndEquipment(map, screen.body);
    return screen.root;
}

}  // namespace

// Call it once for a frame: another call would build three more screens and point the navigator at
// those, with the earlier ones still in place.
void AddCampaignScreens(const MenuFrame& frame) {
    frame.navigator.battleSelectUI1 = AddWeeks(frame);
    frame.navigator.battleSelectUI2 = AddPhases(frame);
    frame.navigator.deploymentUI = AddDeployment(frame);
}

void AddEndlessScreens(const MenuFrame& frame) {
    frame.navigator.endlessSelectUI = AddEndlessChoice(frame);
    frame.navigator.endlessUI = AddEndlessMap(frame);
}

}  // namespace dusk
