/*
 * Runs the main menu: it sets up the buttons, the quality slider and the share reward, and passes
 * on to other screens through the navigator. Start restores the saved quality, binds the controls
 * and then lets the daily reward go ahead of the first tutorial hint. The leaderboards open at
 * once when the player is signed in, otherwise by way of a popup and a sign-in. Shares and ratings
 * are recorded in the saved player data.
 */
#include "menus/MainUI.h"

#include "data/player/PersistentData.h"
#include "data/text/LanguageData1.h"
#include "menus/DailyReward1.h"
#include "menus/NonPlayManager.h"
#include "menus/UIManager.h"
#include "platform/core/Numbers.h"
#include "shell/Audio1.h"
#include "shell/GeneralShare.h"
#include "shell/SceneQuality1.h"
#include "shell/TutorialManager.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

constexpr int kRewardedShares = 5;
constexpr int kShareGold = 30;

void Rate() {
    Audio1::PlayMenuSelected1();
    NonPlayManager::OpenRate();
    // NoticeRate::Check reads this flag, so a player who rates from here is not prompted later.
    PersistentData::isNoticeRate = true;
    PersistentData::SaveBasicData();
}

void ShowBoards() {
    NonPlayManager::ReportScores1();
    GPGSManager::ShowLeaderBoard("");
}

void SignInForBoards(PopupUI1::ResultEnum /*anyAnswer*/) {
    NonPlayManager::GPGSLogin([](GPGSManager::LoginResultEnum result) {
        if (result != GPGSManager::LoginResultEnum::loginFailed) ShowBoards();
    });
}

void Ranking() {
    if (GPGSManager::isLogin()) return ShowBoards();
    MessageManager::popup1().ShowPopup("label_gpgs_sign_in1", PopupUI1::ButtonTypeEnum::confirm, SignInForBoards,
                                       {.fontSize = 28, .width = 650});
}

}  // namespace

void MainUI::Enable() {
    // The last hint waits until the first has been set up, so it comes up on a return to this
    // screen.
    if (m_tutorialUI1->isInit) m_tutorialUI2->Init(TutorialManager::isTutorial);
}

void MainUI::Start() {
    m_btnEndless->m_txtUnlock1->m_vals = {std::to_string(NonPlayManager::unlockEndlessLevel)};
    m_btnEndless->set_isLocked(PersistentData::level() >= NonPlayManager::unlockEndlessLevel);

    const auto quality = SceneQuality1::SetStaticQuality(PersistentData::m_graphcsQuality1);
    // The slider is placed before BindControls adds its handler, so that handler does not run for
    // the starting value.
    m_sliderGraphicsQuality->SetValue(quality == SceneQuality1::QualityEnum::qLow ? 0 : 1);
    BindControls();
    CheckShareRewardButton();
    UIManager::ShowBarData();

    TutorialManager::ClearUIs();
    DailyReward1& daily = *UIManager::instance->m_dailyReward1;
    if (daily.CheckDailyReward()) {
        // When there is a daily reward, the hint is held back until the player confirms it.
        daily.onConfirm = {this, &MainUI::ShowFirstHint};
    } else {
        ShowFirstHint();
    }
    PersistentData::SaveBasicData();
}

void MainUI::BindControls() {
    BindShopAndEquipment();
    m_btnPlay->OnClick({this, &MainUI::Play});
    m_btnEndless->OnClick({this, [this] { GoTo(UIManager::instance->endlessSelectUI); }});
    m_btnRate->OnClick(Rate);
    m_btnShare->OnClick({this, &MainUI::Share});
    m_btnRanking->OnClick(Ranking);
    m_sliderGraphicsQuality->onChange.Add(
        [](float value) { SceneQuality1::SetStaticQuality(value < 1 ? "low1" : ""); });
}

void MainUI::ShowFirstHint() const { m_tutorialUI1->Init(TutorialManager::isTutorial); }

void MainUI::Play() const {
    GoTo(UIManager::instance->battleSelectUI1);
    if (!TutorialManager::isTutorial) return;
    TutorialManager::EndTutorial();
    UIManager::instance->D11();
}

void MainUI::Share() const {
    Audio1::PlayMenuSelected1();
    if (PersistentData::language1 == LanguageData1::kKorean) {
        GeneralShare::shareText(NonPlayManager::shareTitleKOR, NonPlayManager::shareTextKOR1);
    } else {
        GeneralShare::shareText(NonPlayManager::shareTitleENG, NonPlayManager::shareTextENG1);
    }
    // With a count of 4 this share makes it 5 and still earns 30 gold; the check below then
    // removes the promise, and a sixth share earns nothing.
    if (PersistentData::shareCount < kRewardedShares) {
        ++PersistentData::shareCount;
        UIManager::instance->StartRoutine(AddGold2());  // this screen may be hidden before the gold is due
        PersistentData::SaveBasicData();
    }
    CheckShareRewardButton();
}

// Static, so the wait needs nothing of this screen. The gold gets a save of its own, after that of
// the count.
Routine MainUI::AddGold2() {
    co_await Seconds(0.5f);
    PersistentData::gold = SaturatingAdd(PersistentData::gold, kShareGold);
    PersistentData::SaveBasicData();
    Audio1::PlayProgressBuy1();
}

void MainUI::CheckShareRewardButton() const {
    if (PersistentData::shareCount < kRewardedShares) return;
    const Object& button = m_btnShare->object();
    button.Child("txtAddGold").SetActive(false);
    for (const char* part : {"TxtLabel", "Image"}) button.Child(part).Require<Widget>().position.y = 0;
}

}  // namespace dusk
