/*
 * Signs the player in to the game services, reports scores and opens the boards, sending its
 * progress to the diagnostics callback. Sign-in and boards throw when there is no instance, while
 * RecordScore just returns.
 */
#include "shell/GPGSManager.h"

#include <fmt/core.h>

#include "platform/services/GameServices.h"

namespace dusk {

void GPGSManager::Start() {
    try {
        GameServices::Activate();
    } catch (const std::exception& error) {
        // A failed activation is only reported and not passed on, so the scene's start goes on
        // without the services.
        Say(fmt::format("InitializeGPGS Err: {}", error.what()));
    }
}

bool GPGSManager::isLogin() { return GameServices::IsSignedIn(); }

std::string GPGSManager::userName() { return GameServices::UserName(); }

std::string GPGSManager::userID() { return GameServices::UserId(); }

ImagePtr GPGSManager::userImage() { return GameServices::UserImage(); }

void GPGSManager::RequireInstance() {
    if (!instance) throw std::logic_error("GPGS 인스턴스가 없습니다.");
}

void GPGSManager::Say(const std::string& text) {
    if (instance) instance->_onMessage(text);
}

void GPGSManager::LoginGPGS(const OnLoginResult& call) {
    RequireInstance();
    if (isLogin()) {
        Say(fmt::format("이미 GPGS에 로그인 했습니다, ID:{}, Username : {}", userID(), userName()));
        return call(LoginResultEnum::login);
    }
    try {
        Say("LoginGPGS Start");
        GameServices::SignIn(
            [call](bool isDone) { call(isDone ? LoginResultEnum::login : LoginResultEnum::loginFailed); });
    } catch (const std::exception& error) {
        Say(fmt::format("LoginGPGS ID:{}, Username : {} Err: {}", userID(), userName(), error.what()));
    }
}

void GPGSManager::RecordScore(std::int64_t score, const std::string& boardID,
                              const Callback<RecordResultEnum>& result) {
    if (!instance) return;
    // Tested before the score, so a player who is not signed in gets loginFailed even for a score
    // of 0, which would otherwise be dropped without an answer.
    if (!isLogin()) {
        Say(fmt::format("리더보드 보기 (로그인 실패): {} - {}", boardID, score));
        return result(RecordResultEnum::loginFailed);
    }
    if (score < 1 || boardID.empty()) return;

    Say(fmt::format("리더보드 점수등록 시작: {} - {}", boardID, score));
    // Everything is captured by copy, because the answer may come when the caller's strings are
    // gone.
    GameServices::ReportScore(score, boardID, [=](bool isDone) {
        Say(fmt::format("리더보드 점수등록 결과: {} - {} - {}", isDone, boardID, score));
        result(isDone ? RecordResultEnum::success : RecordResultEnum::failed);
    });
}

void GPGSManager::ShowLeaderBoard(const std::string& boardID) {
    RequireInstance();
    if (!isLogin()) return Say("리더보드 보기 (로그인 실패): " + boardID);
    Say("리더보드 보기 : " + boardID);
    GameServices::ShowBoards();
}

}  // namespace dusk
