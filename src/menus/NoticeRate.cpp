/*
 * Shows the rating prompt once the player is past level 1, and sends a player who agrees to the
 * store page.
 */
#include "menus/NoticeRate.h"

#include "data/player/PersistentData.h"
#include "menus/NonPlayManager.h"
#include "shell/Audio1.h"

namespace dusk {

void NoticeRate::Init() {
    instance = this;
    btnRate->onClick.Remove(this);
    btnRate->onClick.Add({this, &NoticeRate::Rate});
    btnCancel->onClick.Remove(this);
    btnCancel->onClick.Add({this, &NoticeRate::Close});
}

void NoticeRate::Check() {
    if (PersistentData::isNoticeRate || PersistentData::level() <= 1) return;
    instance->object().SetActive(true);
    // Set on showing, so a player who cancels is not asked again.
    PersistentData::isNoticeRate = true;
    PersistentData::SaveBasicData();
}

void NoticeRate::Rate() {
    Audio1::PlayMenuSelected1();
    NonPlayManager::OpenRate();
    Close();
}

}  // namespace dusk
