// Walks through every screen of the menus, in both languages and at every shape of display.

#include <fmt/core.h>

#include "menus/LevelUpUI.h"
#include "menus/SendDataUI1.h"
#include "menus/UIManager.h"
#include "shell/LoadingScene.h"
#include "support/FollowHints.h"
#include "support/MenuScreensTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;
using Display = std::tuple<std::pair<int, int>, SystemLanguage>;

HeadlessOptions OptionsFor(const Display& display) {
    const auto& [size, language] = display;
    return {.width = size.first, .height = size.second, .language = language};
}

// Each display is a size paired with a language, both handed to the base class at construction.
// The tests drive the menus with text commands, and Visit passes the elements reported after each
// one to Check.
class MenuFit : public MenuScreensTest, public testing::WithParamInterface<Display> {
protected:
    MenuFit() : MenuScreensTest(OptionsFor(GetParam())) {}

    // Looks at the screen after each command.
    void Visit(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            SCOPED_TRACE(command);
            // "tap BtnPlay" is sent as three lines: the tap, a short wait for the screen to react,
            // and "ui", which asks for the elements. The trace above names the command in any
            // failure.
            Check(Do(command + "\nwait 0.05\nui")["elements"]);
        }
    }

    void Check(const Json& elements) const {
        const auto [width, height] = std::get<0>(GetParam());
        for (const Json& element : elements) {
            const std::string path = element["path"];
            EXPECT_EQ(element["clipped"], false) << path << ": " << element["text"];
            // Clipping is checked for every element, but position only for those with text outside
            // a viewport, since scrolled content may lie beyond the display.
            if (element["text"] == "" || path.find("/Viewport/") != std::string::npos) continue;
            const std::vector<float> rect = element["rect"];
            // The rect is x, y, width and height. At a width of 800, text at x 700 that is 120
            // wide ends at 820 and fails, while one ending exactly at 800 passes.
            const bool isOnScreen =
                rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= float(width) && rect[1] + rect[3] <= float(height);
            EXPECT_TRUE(isOnScreen) << path;
        }
    }

    void VisitEveryRow(const std::string& tab, const auto& catalogue) {
        Visit({"tap " + tab});
        // Catalogue keys double as row names under "Content". The closing "tap BtnBack" returns to
        // the list, where the next row can be tapped.
        for (const auto& [key, good] : catalogue) Visit({"tap Content/" + key, "tap BtnUpgrade", "tap BtnBack"});
    }

    void BecomeAVeteran() {
        for (const auto& [key, weapon] : ItemManager::sellWeapons()) Do("give " + key + " 4");
        for (const auto& [key, soldier] : ItemManager::sellSoldiers()) {
            if (!soldier->levelInfos.empty()) Do("recruit " + key);
        }
        for (const char* member : {"money", "gold", "xpScore", "endlessBestScore1"}) {
            // Ten digits make the numbers long, and the value still fits below the signed 32-bit
            // limit of 2147483647.
            Do(fmt::format("set {} 2000000000", member));
        }
        // The menu command comes last, after all the values are set.
        Do("set endlessBestWave1 1234\nset remainPlayCount 1\nmenu");
    }
};

TEST_P(MenuFit, ANewcomersScreensAndHints) {
    PassTime(24);
    // Every tap acts on the screen the previous one left, so a step can't be moved or dropped
    // alone.
    Visit({"menu",        "tap BtnConfirm", "tap BtnOption",  "tap DropLanguage", "tap Outside",      "tap BtnCancel",
           "tap BtnBack", "tap BtnCancel",  "tap BtnPlay",    "tap BtnPlay",      "tap BtnSelect",    "tap BtnAddMoney",
           "tap gold1",   "tap items1",     "tap member1",    "tap weapons1",     "tap BtnEquipment", "tap member1",
           "tap player1", "menu",           "tap BtnRanking", "tap BtnConfirm"});

    PersistentData::tutorialStep = 1;
    LoadingScene::InitLoad();
    Do("key Escape\nwait 1");
    // The first callback runs commands and the second checks the elements it is handed. The count
    // below pins the length of the walk, so adding or removing a hint means updating it.
    const auto hints = FollowHints([&](const std::string& commands) { return Do(commands); },
                                   [&](const Json& elements) { Check(elements); });
    EXPECT_EQ(hints.size(), 14u);
}

TEST_P(MenuFit, AVeteransScreens) {
    BecomeAVeteran();
    Visit({"tap BtnEndless", "tap BtnCity", "tap BtnPlaySaved", "tap BtnBack", "tap BtnBack", "tap BtnAirport",
           "tap BtnEquipment", "tap member1", "tap BtnShop"});
    // Relies on the shop being open, which the last tap above sees to.
    VisitEveryRow("weapons1", ItemManager::sellWeapons());
    Visit({"tap member1", "tap Content/Soldier1_2", "tap BtnUpgrade", "menu", "tap BtnPlay", "tap BtnPlay",
           "tap BtnSelect"});

    UIManager::instance->levelUpUI->ShowUI();
    // This screen was opened from code, so "wait 0" serves only to have Visit check it before the
    // first tap.
    Visit({"wait 0", "tap BtnContinue", "tap BtnCancel"});
    UIManager::instance->m_sendDataUI1->object().SetActive(true);
    Visit({"wait 0"});
    LoadingScene::SwitchScene(kCompleteGameScene, "", true);
    // Holds the check back until the new scene is the current one.
    Visit({"until scene _CompleteGame1"});
}

// Four sizes times two languages make eight displays, and both tests run on each.
INSTANTIATE_TEST_SUITE_P(Displays, MenuFit,
                         testing::Combine(testing::Values(std::pair(800, 600), std::pair(1280, 720),
                                                          std::pair(2520, 1080), std::pair(3840, 2160)),
                                          testing::Values(SystemLanguage::english, SystemLanguage::korean)));

}  // namespace
}  // namespace dusk
