/*
 * Prepares the game once per run, and afterwards starts and ends plays. ProcInit loads settings,
 * saved data and phases in that order and then sets isLoaded, for which the loading screen waits;
 * a failure that is not fatal ends in ProcError's popup instead. StartPlay and StartPlayEndless
 * choose the soldiers and the phase, fill PlayRequest and only then change the scene.
 */
#include "shell/MainManager1.h"

#include "data/catalogue/ItemManager.h"
#include "data/player/PersistentData.h"
#include "data/text/LanguageData1.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/render/Graphics.h"
#include "shell/LoadingScene.h"
#include "shell/PlayRequest.h"
#include "shell/SceneQuality1.h"
#include "shell/TutorialManager.h"
#include "uikit/MessageManager.h"
#include "uikit/PopupUI1.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

// Clears the previous selection even when source is null, which leaves nobody deployed.
void Deploy(const OwnedSoldiers* source, bool onlySelected) {
    DeployedSoldiers& deployed = *PersistentData::itemManager->deployedSoldiers;
    deployed.Reset();
    if (!source) return;
    for (const auto& [idx, member] : source->list) {
        if (member->selected1 || !onlySelected) deployed.Add(member);
    }
}

}  // namespace

void MainManager1::Wake() {
    // Opened by itself, as the first scene, it is only a way in: the loader loads it again, beside its own screen and
    // popups, and waits for it.
    if (Scenes::CurrentName() == kStartDataScene) return LoadingScene::InitLoad();
    Log::Info("Tier = " + Graphics::qualityNames.at(Graphics::qualityLevel));
}

void MainManager1::Start() { StartRoutine(ProcInit()); }

Routine MainManager1::ProcInit() {
    if (isInit) co_return;
    // Raised before the first wait, so that another visit to this scene cannot start the loading
    // again while it is under way; isLoaded follows only when all of it has succeeded.
    isInit = true;
    try {
        co_await ProcSetData();
        isLoaded = true;
    } catch (const FatalError&) {
        throw;  // a broken installation, which may have no popup to show
    } catch (const std::exception& ex) {
        ProcError(ex);
    }
}

Routine MainManager1::ProcSetData() {
    // The system's language serves until the saved one can be read, and so also for a popup about
    // a failed load.
    LanguageData1::currLanguage = LanguageData1::OfSystem();
    isMobile = Device::inputMode == InputMode::touch;
    isMobileTestPC = !isMobile;
    boardID_HighScore1 = Settings::Text("leaderboards.score");
    boardID_HighLevel1 = Settings::Text("leaderboards.level");
    boardID_HighScoreEndless = Settings::Text("leaderboards.cityScore");
    boardID_HighWaveEndless = Settings::Text("leaderboards.cityWave");
    boardID_HighScoreEndless2 = Settings::Text("leaderboards.airportScore");
    boardID_HighWaveEndless2 = Settings::Text("leaderboards.airportWave");
    co_await Seconds(0.02f);

    // The saved language and quality used below are there only once this is done.
    co_await object().Require<PersistentData>().ProcSetData();
    LanguageData1::SelectLanguage(PersistentData::language1);
    co_await object().Require<Phases>().ProcSetPhases();
    SceneQuality1::SetStaticQuality(PersistentData::m_graphcsQuality1);
}

void MainManager1::ProcError(const std::exception& ex) {
    m_loadFailure = true;
    Log::Warning(std::string("start-up failed: ") + ex.what());

    PopupUI1& popup = MessageManager::popup1();
    popup.m_notClose = true;            // there is nothing behind it to go back to
    ShowPart(popup.m_btnCross, false);  // so it offers no close that does nothing
    popup.ShowPopup(ex.what(), "button_exit_game1", "", [](PopupUI1::ResultEnum result) {
        if (result != PopupUI1::ResultEnum::confirm) return;
        Process::Quit();  // first, since the failure may have been a save
        PersistentData::SaveBasicData();
    });
}

bool MainManager1::IsPlayable() {
    return TutorialManager::isTutorial || !PersistentData::itemManager->equipedWeapons->list.empty();
}

void MainManager1::StartPlay(const PhasePtr& phase) {
    if (!IsPlayable()) return;
    Phases::m_selectedPhase = phase;
    // Bonus phases and the tutorial bring their own soldiers; from either list only the selected
    // ones are deployed.
    const bool isLent = phase->isBonus() || TutorialManager::isTutorial;
    Deploy((isLent ? phase->m_bonusOwnedSoldiers : ItemManager::ownedSoldiers).get(), true);

    isPlaying = true;
    PlayRequest::m_isEndless = false;
    PlayRequest::m_endlessWave = 0;
    LoadingScene::SwitchScene(phase->m_sceneName);
}

// Takes along every owned soldier, selected or not. The wave picks the phase and is kept with the
// score in PlayRequest, so a play can begin part of the way in.
void MainManager1::StartPlayEndless(Phases::PhaseKindEnum1 phaseKind, int endlessWave, int score) {
    if (!IsPlayable()) return;
    Deploy(ItemManager::ownedSoldiers.get(), false);
    Phases::m_selectedPhase = Phases::GetPhaseseEndless(phaseKind, endlessWave);

    isPlaying = true;
    PlayRequest::m_endlessKind = phaseKind;
    PlayRequest::m_isEndless = true;
    PlayRequest::m_endlessWave = endlessWave;
    PlayRequest::m_endlessStartScore = score;
    LoadingScene::SwitchScene(Phases::m_selectedPhase->m_sceneName);
}

void MainManager1::EndPlay() {
    // The option tells the menu which kind of play has ended; m_isEndless still holds the value
    // set when the play started.
    LoadingScene::SwitchScene(kMenuScene, PlayRequest::m_isEndless ? "EndPlay_Endless" : "EndPlay");
}

}  // namespace dusk
