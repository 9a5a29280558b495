/*
 * Passes advert requests on to VideoAdsHelper, pauses the music while an advert is shown and
 * counts the day's attempts. ShowAds reads the stored count, adds one and writes it back with
 * today's date, so the count survives a restart.
 */
#include "shell/AdManager1.h"

#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "shell/Audio1.h"
#include "shell/VideoAdsHelper.h"

namespace dusk {

void AdManager1::Wake() { Scenes::KeepAcrossScenes(object()); }

void AdManager1::Start() {
    VideoAdsHelper::Init();
    MonoAdsHelperBase1::onMessage([](const std::string& text) { _onMessage(text); });
}

bool AdManager1::IsReady(PlacementEnum placement) { return VideoAdsHelper::IsReady(placement); }

void AdManager1::LoadAdsAll() { VideoAdsHelper::LoadAdsAll(); }

bool AdManager1::ShowAds(PlacementEnum placement, const MonoAdsHelperBase1::OnShowResult& resultCallback) {
    CheckCapData();
    // The caller's callback is captured by copy, since the result may come after ShowAds has
    // returned. The music resumes before the caller hears of it.
    const bool isShown = VideoAdsHelper::instance->ShowAds(placement, [resultCallback](auto... result) {
        UnPauseMusic();
        resultCallback(result...);
    });
    m_videoAdsCount = SaturatingAdd(m_videoAdsCount, 1);
    if (isShown) PauseMusic();
    SaveCapData();
    return isShown;
}

void AdManager1::CheckCapData() {
    if (!Preferences::HasKey("CapDate1")) return;
    const auto capDate = DateTime::Parse(Preferences::GetString("CapDate1"));
    // A date from another day, or one that cannot be parsed, starts the count again at 0.
    const bool isToday = capDate && capDate->DayNumber() == Calendar::Now().DayNumber();
    m_videoAdsCount = isToday ? Preferences::GetInt("CapCount1") : 0;
}

void AdManager1::SaveCapData() {
    Preferences::SetString("CapDate1", Calendar::Now().DateText());
    Preferences::SetInt("CapCount1", m_videoAdsCount);
}

void AdManager1::PauseMusic() {
    _onMessage("소리 멈춤");
    Audio1::PauseMusic();
    isPauseMusic = true;
}

void AdManager1::UnPauseMusic() {
    // Without the flag, a result could resume music that was not paused here.
    if (!isPauseMusic) return;
    _onMessage("소리 멈춤 취소");
    Audio1::UnPauseMusic();
    isPauseMusic = false;
}

}  // namespace dusk
