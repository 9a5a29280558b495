/*
 * Shared flow of the purchase panels: enabling one puts it in front and fills in purse and offer,
 * and BuyItem takes the price and leaves the goods to the subclass.
 */
#include "play/hud/PlayPanel.h"

#include "platform/core/Strings.h"
#include "platform/input/BackHandler.h"
#include "play/session/GamePlayManager.h"
#include "shell/Audio1.h"
#include "shell/TutorialManager.h"

namespace dusk {

void PlayPanel::Wake() {
    m_btnBuy->OnClick({this, &PlayPanel::BuyItem});
    m_btnClose->OnClick({this, &PlayPanel::Close});
    if (m_btnCross) m_btnCross->OnClick({this, &PlayPanel::Close});

    const auto onBack = [this] {
        if (!TutorialManager::isTutorial) Close();
    };
    object().Add<BackHandler>(BackHandler::Level::panel, Callback<>(this, onBack));
}

void PlayPanel::Enable() {
    object().MoveToLast();
    Refresh();
}

void PlayPanel::Close() {
    Audio1::PlayMenuSelected1();
    object().SetActive(false);
    GamePlayManager::PausePlay(false);
}

void PlayPanel::BuyItem() {
    if (!CanAfford()) {
        Audio1::PlayFailure1();
        return;
    }
    Audio1::PlayProgressGun1();
    // The purse is a reference, so this lowers the player's own balance. It comes before Deliver,
    // which saves, so that the saved balance is the reduced one.
    purse_ -= m_btnBuy->m_btnVal1->m_intVal1;
    Deliver();
    Refresh();
}

void PlayPanel::Refresh() {
    m_txtPurse->text = FormatAmount(purse_);
    ShowOffer();
}

}  // namespace dusk
