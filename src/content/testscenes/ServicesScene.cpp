/*
 * Lays out a desk for trying sign-in, adverts, score boards, sharing and HTTP by hand. The service
 * components sit on the desk itself, and GPGSTest is given the labels and pictures in which
 * answers appear. The buttons at the left have names but no callbacks here. The score card below
 * them works by itself, adding to a stored list and showing its size.
 */
#include <fmt/core.h>

#include "content/scenes/SceneServices.h"
#include "content/screens/kit/Basics.h"
#include "content/testscenes/Builders.h"
#include "content/testscenes/Workbench.h"
#include "shell/Http1.h"
#include "shell/debug/EmptyComponents.h"
#include "shell/debug/GPGSTest.h"
#include "shell/debug/csTest.h"

namespace dusk {
namespace {

using namespace ui;
using namespace workbench;

// The first string names the button object and the second is its caption, so captions can be
// reworded freely while names cannot.
constexpr std::pair<const char*, const char*> kButtons[] = {
    {"btnLoginGPGS", "Sign in"},
    {"btnAd_load_all", "Load adverts"},
    {"btnAd_reward_show", "Rewarded advert"},
    {"btnAd_interstitial_show", "Interstitial"},
    {"btnSetScore", "Report 1,000"},
    {"btnSetScore2", "Report 3,000"},
    {"btnShowScore", "Show the board"},
    {"btnPost1", "Fetch a page"},
    {"btnShare1", "Save a picture"},
    {"btnShare2", "Share a text"},
    {"btnBack", "Quit"},
};

void AddStoredScores(Object& body) {
    auto& store = body.Add<csTest>();
    Label& tally = AddLabel(body, "Tally", Fill(0, 0, 230, 0), "", kBody.Left());
    // The lambda outlives this function. Capturing by reference holds because store and tally are
    // themselves references to parts of the scene; a plain local used here would dangle.
    EachFrame(body, [&] {
        const int last = store.highScores.empty() ? 0 : store.highScores.back().score;
        tally.text = fmt::format("{} stored, the last {}", store.highScores.size(), last);
    });
    AddButton(body, "AddScore", At(kMidRight, {}, {220, 48}), "Store one more").OnClick([&store] {
        // The score grows with the list: with three stored, the next is 100 * 4 = 400. It is saved
        // at once.
        store.highScores.push_back({"Tester", 100 * int(store.highScores.size() + 1)});
        store.SaveScores();
    });
}

}  // namespace

void BuildServicesScene(Object& root) {
    constexpr float kLeftWidth = 490;
    AddSceneServices(root);
    Object& desk = AddDesk(root);
    desk.Add<Http1>();
    desk.Add<GeneralSharingiOSBridge>();
    auto& test = desk.Add<GPGSTest>();
    test.m_shareImage = Sprite("ui/logo");

    // The 152 left free at the bottom is the height of the score card, 140, and a gap of 12, the
    // same gap as between the two columns.
    Object& services = AddCard(desk, "Services", AlongLeft(kLeftWidth).Inset(0, 0, 0, 152));
    Object& grid = AddGrid(services, "Buttons", Fill(), 2, {220, 54}, 10);
    for (const auto& [name, caption] : kButtons) AddAction(grid, name, caption);
    AddStoredScores(AddCard(desk, "Scores in the preferences", At(kBottomLeft, {}, {kLeftWidth, 140})));

    Object& answers = AddCard(desk, "Answers, the newest first", Fill(kLeftWidth + 12, 0, 0, 0));
    Object& page = AddInset(answers, "Page", Fill(0, 0, 0, 60));
    test.m_log = AddLabel(page, "Log", Fill(14), "", kBody.Sized(20).Left().Top());
    test.m_userImage = AddPicture(answers, "User", At(kBottomLeft, {}, {50, 50}), nullptr);
    test.m_deviceId = AddLabel(answers, "DeviceId", AlongBottom(50).Inset(64, 0, 0, 0), "", kCaption.Right());
}

}  // namespace dusk
