/*
 * Presents one endless map and starts a run on it, from wave 1 or from the wave after the best.
 * SetEndlessKind runs at each enabling and copies the records and board names for
 * m_currEndlessKind into members, which feed the labels, the saved run and the rankings. The
 * button callbacks read those members at the click, so binding them once in Start serves both
 * maps.
 */
#include "menus/EndlessUI.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "data/text/LanguageData1.h"
#include "menus/NonPlayManager.h"
#include "menus/UIManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "shell/MainManager1.h"
#include "shell/Toast1.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

constexpr int kPlaysForARun = 2;

void RememberSignIn(GPGSManager::LoginResultEnum result) {
    // Any other result leaves login1 and the save untouched.
    if (result != GPGSManager::LoginResultEnum::login) return;
    PersistentData::login1 = 1;
    PersistentData::SaveBasicData();
    NonPlayManager::ReportScores1();
}

}  // namespace

void EndlessUI::Start() {
    BindShopAndEquipment();
    m_btnPlayNew->OnClick([] { StartPlay(1, 0); });
    m_btnPlaySaved->OnClick({this, [this] { StartPlay(m_startWave, m_endlessBestWaveScore); }});
    m_btnRanking->onClick.Add({this, [this] { Ranking(m_boardID_HighScoreEndless, m_endlessBestScore); }});
    m_btnWaveRanking->onClick.Add({this, [this] { Ranking(m_boardID_HighWaveEndless, m_endlessBestWave); }});
    GPGSManager::LoginGPGS(RememberSignIn);
}

void EndlessUI::SetEndlessKind() {
    const bool isCity = IsCity();
    m_endlessBestWave = isCity ? PersistentData::endlessBestWave1 : PersistentData::endlessBestWave2;
    m_endlessBestWaveScore = isCity ? PersistentData::endlessBestWaveScore1 : PersistentData::endlessBestWaveScore2;
    m_endlessBestScore = isCity ? PersistentData::endlessBestScore1 : PersistentData::endlessBestScore2;
    m_boardID_HighScoreEndless =
        isCity ? MainManager1::boardID_HighScoreEndless : MainManager1::boardID_HighScoreEndless2;
    m_boardID_HighWaveEndless = isCity ? MainManager1::boardID_HighWaveEndless : MainManager1::boardID_HighWaveEndless2;
    // Must be set before SetInfo, which builds the saved run's label and the reward rows from it.
    m_startWave = SaturatingAdd(m_endlessBestWave, 1);

    cityPicture->SetActive(isCity);
    airportPicture->SetActive(!isCity);
    SetTitle();
    SetInfo();
}

void EndlessUI::SetTitle() const {
    const std::string map = LanguageData1::GetText(IsCity() ? "label_industrial_city1" : "label_airport1");
    m_txtTitle->SetText(map + " (" + LanguageData1::GetText("label_endless_mode") + ")");
}

void EndlessUI::SetInfo() const {
    m_txtBestWave->text = std::to_string(m_endlessBestWave);
    m_txtBestScore->text = FormatAmount(m_endlessBestScore);
    m_btnPlaySaved->m_label1->m_vals = {std::to_string(m_startWave)};
    ShowPart(m_btnPlaySaved, m_endlessBestWave > 0);

    // With a best wave of 7 and four rows, they read Wave 8, Wave 9, Wave 10 and "...". The size
    // of rewardWaves bounds the loop, so rewardVals needs at least as many labels.
    for (int row = 0; row < std::ssize(rewardWaves); ++row) {
        const int wave = SaturatingAdd(m_startWave, row);
        const bool isLast = row + 1 == std::ssize(rewardWaves);
        rewardWaves[row]->text = isLast ? "..." : "Wave " + std::to_string(wave);
        rewardVals[row]->text = isLast ? "..." : std::to_string(GetRewardGold(wave));
    }
}

// The play scene takes the plays.
void EndlessUI::StartPlay(int wave, int score) {
    // One remaining play is not enough: the player is sent to addRemainPlayUI and no run starts.
    if (PersistentData::remainPlayCount < kPlaysForARun)
        return UIManager::OpenMenu1(UIManager::instance->addRemainPlayUI);

    // An endless run has no picking screen, and an earlier deployment may have left some flags
    // off.
    for (const auto& [idx, member] : ItemManager::ownedSoldiers->list) member->selected1 = true;
    if (!MainManager1::IsPlayable()) Toast1::LongToast("deploy_unarmed");
    MainManager1::StartPlayEndless(m_currEndlessKind, wave, score);
}

void EndlessUI::Ranking(const std::string& boardID, int score) {
    // The score goes in first, so the board opens after the attempt to record it. The callback
    // keeps its own copy of boardID, because the reference is to a member that changes with the
    // map.
    GPGSManager::RecordScore(score, boardID, [boardID](GPGSManager::RecordResultEnum result) {
        // Any result but a failed login still opens the board.
        if (result != GPGSManager::RecordResultEnum::loginFailed) return GPGSManager::ShowLeaderBoard(boardID);
        MessageManager::popup1().ShowPopup("label_gpgs_sign_in_please", UI1::PopupUI1::ButtonTypeEnum::close,
                                           UI1::PopupOptions{.fontSize = 30});
    });
}

}  // namespace dusk
