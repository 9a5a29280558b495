/*
 * Adds the service objects that scenes are given: AddSceneServices loads the clips for music and
 * interface sounds into Audio1, and AddAdverts puts the advert components on an object of their
 * own.
 */
#include "content/scenes/SceneServices.h"

#include "shell/AdManager1.h"
#include "shell/Audio1.h"
#include "shell/GPGSManager.h"
#include "shell/VideoAdsHelper.h"

namespace dusk {

void AddSceneServices(Object& sceneRoot) {
    Object& services = sceneRoot.AddChild("Services");
    services.Add<GPGSManager>();

    Audio1& audio = services.Add<Audio1>();
    // Music and effects have separate sources, and the music group is set only on the first.
    audio.m_music = services.Add<SoundSource>();
    audio.m_music->group = MixerGroup::music;
    audio.m_fx = services.Add<SoundSource>();
    audio.m_musicClip = SoundClip::Load("sounds/music/menu.ogg");
    audio.m_menuSelected1 = SoundClip::Load("sounds/ui/select.ogg");
    audio.m_equip1 = SoundClip::Load("sounds/ui/equip.ogg");
    audio.m_failure1 = SoundClip::Load("sounds/ui/failure.ogg");
    audio.m_progressGun1 = SoundClip::Load("sounds/ui/progress_gun.ogg");
    audio.m_progressBuy1 = SoundClip::Load("sounds/ui/progress_buy.ogg");
}

void AddAdverts(Object& sceneRoot) {
    Object& adverts = sceneRoot.AddChild("Adverts");
    adverts.Add<VideoAdsHelper>();
    adverts.Add<AdManager1>();
}

}  // namespace dusk
