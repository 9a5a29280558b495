/*
 * Builds three screens in code and hands them to the platform services as function pointers, so
 * that a screen is made when its service calls for it. Each one goes through OpenOverEverything,
 * which hangs a canvas under a named holder and keeps that holder across scenes. The advert card
 * and the toast then start a routine that counts real time down; the leaderboards wait for the
 * player. Buttons, back handlers and both routines finish in Dismiss, which removes the whole
 * screen from any part of it.
 */
#include "content/screens/ServiceScreens.h"

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Dialogs.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/input/BackHandler.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Adverts.h"
#include "platform/services/Desktop.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Canvas.h"

namespace dusk {
namespace {

using namespace ui;

constexpr float kAdvertSeconds = 3;

// Gives back the holder, not the canvas. The builder has run by the time AddChild returns, so
// callers can look up the parts by name or type straight away.
Object& OpenOverEverything(const std::string& name, const Builder& buildOnCanvas) {
    Object& holder = Scenes::CurrentRoot().AddChild(
        name, [&](Object& made) { buildOnCanvas(AddCanvas(made, "Canvas", kSystemOrder)); });
    Scenes::KeepAcrossScenes(holder);
    return holder;
}

// Hidden first, so that it cannot be answered twice in one frame.
void Dismiss(Object& part) {
    // Root() lets a caller pass whichever part it has at hand: ShowBoards passes its canvas,
    // FadeAway its note.
    part.Root().SetActive(false);
    part.Root().Destroy();
}

// The text rounds up, so it reads 3, 2, 1 and does not show 0; with 1.5 seconds left it reads 2
// and the bar stands at 0.5. The time is taken off after the wait, and onFinished runs in the
// frame that uses up the last of it.
Routine CountDown(Ref<Label> seconds, Ref<Slider> bar, Callback<> onFinished) {
    for (float left = kAdvertSeconds; left > 0; left -= Time::RealDelta()) {
        seconds->text = std::to_string(Truncate(std::ceil(left)));
        bar->SetValue(1 - left / kAdvertSeconds);
        co_await NextFrame();
    }
    onFinished();
}

void ShowAdvertCard(const Callback<AdvertEnd>& onEnd) {
    Object& card = OpenOverEverything("AdvertCard", [](Object& canvas) {
        const Dialog dialog = AddDialog(canvas, "Advert", {680, 480}, "advert_title");
        // With the cross hidden, the card ends by the skip button, the back handler or the
        // countdown.
        dialog.cross.object().SetActive(false);
        AddIcon(dialog.body, "Icon", At(kTop, {-70, -30}, {110, 110}), "advert", kAsh);
        AddLabel(dialog.body, "Seconds", At(kTop, {70, -30}, {110, 110}), "", kNumber.Sized(96).Tinted(kEmber));
        AddText(dialog.body, "Note", At(kTop, {0, -155}, {620, 80}), "advert_note");
        AddBar(dialog.body, "Progress", At(kTop, {0, -255}, {520, 16}));
        AddButton(dialog.body, "BtnSkip", At(kBottom, {0, 30}, {240, 72}), "advert_skip");
    });
    // The callbacks outlive this call, so onEnd and end are copied into them. Dismiss comes first,
    // so the card is already hidden when onEnd runs.
    const auto ending = [&](AdvertEnd end) {
        return Callback<>(&card, [&card, onEnd, end] {
            Dismiss(card);
            onEnd(end);
        });
    };
    card.Descendant("BtnSkip").Require<UI1::ButtonBasic1>().OnClick(ending(AdvertEnd::skipped));
    card.Add<BackHandler>(BackHandler::Level::system, ending(AdvertEnd::skipped))
        .StartRoutine(CountDown(card.Descendant("Seconds").Get<Label>(), card.GetInChildren<Slider>(),
                                ending(AdvertEnd::completed)));
}

// One name serves three lookups: "score" names the object, takes its title from "board_score" and
// its entries from "leaderboards.score".
void AddBoard(Object& grid, const std::string& name, const std::string& icon) {
    Object& board = AddInset(grid, name, Sized(0, 0));
    AddIcon(board, "Icon", At(kTopLeft, {16, -12}, {32, 32}), icon, kEmber);
    AddText(board, "Title", AlongTop(40, 8).Inset(58, 0, 12, 0), "board_" + name, kStrong.Left());

    const std::vector<BoardEntry> entries = GameServices::Board(Settings::Text("leaderboards." + name));
    if (entries.empty()) AddText(board, "Empty", Fill(12, 48, 12, 12), "boards_empty", kCaption);
    for (size_t place = 0; place < entries.size(); ++place) {
        const std::string number = std::to_string(place + 1);
        // Rows start 56 down, below the title, and are 34 high. Five fit the 240 high cell, as the
        // fifth ends at 56 + 5 * 34 = 226.
        Object& row = AddGroup(board, "Place" + number, AlongTop(34, 56 + 34 * float(place)).Inset(20, 0));
        AddLabel(row, "Place", AlongLeft(28), number, kCaption.Left());
        AddLabel(row, "Score", Fill(34, 0, 124, 0), FormatAmount(entries[place].score),
                 kNumber.Sized(26).Left().Tinted(place == 0 ? kGold : kBone));
        AddLabel(row, "Date", AlongRight(124), entries[place].date, kCaption.Right());
    }
}

void ShowBoards() {
    // The holder's name marks the screen as open, so a second request changes nothing.
    if (Scenes::Find("Leaderboards")) return;
    OpenOverEverything("Leaderboards", [](Object& canvas) {
        const Dialog dialog = AddDialog(canvas, "Boards", {1160, 640}, "boards_title");
        // The size is exactly three columns by two rows: 3 * 360 + 2 * 14 = 1108 and 2 * 240 + 14
        // = 494. Another board or cell size needs new numbers here.
        Object& grid = AddGrid(dialog.body, "Grid", At(kTop, {0, -20}, {1108, 494}), 3, {360, 240}, 14);
        AddBoard(grid, "score", "trophy");
        AddBoard(grid, "cityScore", "skull");
        AddBoard(grid, "airportScore", "skull");
        AddBoard(grid, "level", "upgrade");
        AddBoard(grid, "cityWave", "infinity");
        AddBoard(grid, "airportWave", "infinity");
        AddText(dialog.body, "Note", AlongBottom(32, 12), "boards_note", kCaption);

        const Callback<> close(&canvas, [&canvas] { Dismiss(canvas); });
        dialog.cross.OnClick(close);
        canvas.Add<BackHandler>(BackHandler::Level::system, close);
    });
}

Routine FadeAway(Ref<WidgetGroup> note, float seconds) {
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        // The smaller of the time shown and the time left sets the alpha. It starts at 0.05 / 0.2
        // = 0.25, is full after 0.15 seconds, and falls over the last 0.2.
        note->alpha = Clamp01(std::min(seconds - left + 0.05f, left) / 0.2f);
        co_await NextFrame();
    }
    Dismiss(note->object());
}

void ShowToast(const std::string& message, bool isLong) {
    // Toasts do not stack: the older one goes before the new one takes its name.
    if (Object* older = Scenes::Find("Toast")) Dismiss(*older);
    const Object& toast = OpenOverEverything("Toast", [&](Object& canvas) {
        Object& note = AddGroup(canvas, "Note", At(kBottom, {0, 120}, {780, 76}));
        note.Add<WidgetGroup>().takesPointer = false;
        AddSkin(note, "Back", Fill(), kRoundedSkin, Faded(kInk, 0.95f));
        AddSkin(note, "Edge", Fill(), kFrameSkin, kEmber);
        // The message is used as a text key, so a service may send either a key or plain words,
        // which show as they are.
        AddText(note, "Text", Fill(20, 6, 20, 6), message);
    });
    auto* note = toast.GetInChildren<WidgetGroup>();
    note->StartRoutine(FadeAway(note, isLong ? 3.5f : 2.5f));
}

}  // namespace

void ConnectServiceScreens() {
    Adverts::onShowCard = &ShowAdvertCard;
    GameServices::onShowBoards = &ShowBoards;
    Desktop::onToast = &ShowToast;
}

}  // namespace dusk
