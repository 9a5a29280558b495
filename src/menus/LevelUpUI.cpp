/*
 * Checks the player's level after a play, pays one reward when it has risen and shows it on a
 * panel. Init must run first, since the static check reaches the panel through the shared
 * instance. Closing the panel leads on to the rating prompt and the sign-in invitation; without a
 * new level the check goes straight to the invitation.
 */
#include "menus/LevelUpUI.h"

#include "data/player/PersistentData.h"
#include "menus/NonPlayManager.h"
#include "menus/NoticeRate.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "shell/Audio1.h"
#include "shell/MainManager1.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

void AcceptInvitation(PopupUI1::ResultEnum /*anyAnswer*/) {
    NonPlayManager::GPGSLogin([](GPGSManager::LoginResultEnum result) {
        if (result != GPGSManager::LoginResultEnum::loginFailed) NonPlayManager::ReportScores1();
    });
    // Set whatever the answer or the result of the sign-in, so the invitation is not made again.
    PersistentData::isNoticeGPGSLogin = true;
    PersistentData::SaveBasicData();
}

}  // namespace

void LevelUpUI::Init() {
    instance = this;
    BtnContinue->onClick.Remove(this);
    BtnContinue->onClick.Add({this, &LevelUpUI::Continue});
}

void LevelUpUI::CheckLevelUp() {
    const int level = PersistentData::level();
    if (PersistentData::m_preLevel >= level) return CheckGPGS();
    // Raised before the reward is paid, so a repeated check at the same level pays nothing.
    PersistentData::m_preLevel = level;
    instance->ShowUI();
    GPGSManager::RecordScore(level, MainManager1::boardID_HighLevel1);
}

void LevelUpUI::ShowUI() {
    const int level = PersistentData::level();
    // Level 4 gives 3 * 4 + 2 = 14 gold and 14000 money.
    const int gold = 3 * level + 2;
    const int money = 1000 * gold;
    PersistentData::gold = SaturatingAdd(PersistentData::gold, gold);
    PersistentData::money = SaturatingAdd(PersistentData::money, money);
    PersistentData::SaveBasicData();

    txtLevel->text = "Level " + std::to_string(level);
    txtEarnedHeath->text = "+ 20";
    txtEarnedGold->text = "+ " + std::to_string(gold);
    txtEarnedCash->text = "+ " + FormatAmount(money);
    object().SetActive(true);
}

void LevelUpUI::Continue() {
    Audio1::PlayProgressBuy1();
    object().SetActive(false);
    NoticeRate::Check();
    CheckGPGS();
}

void LevelUpUI::CheckGPGS() {
    if (PersistentData::level() <= 2 || PersistentData::isNoticeGPGSLogin || GPGSManager::isLogin()) return;
    MessageManager::popup1().ShowPopup("label_gpgs_sign_in1", PopupUI1::ButtonTypeEnum::confirm, AcceptInvitation,
                                       {.fontSize = 23, .width = 650});
}

}  // namespace dusk
