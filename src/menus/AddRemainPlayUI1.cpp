#include "menus/AddRemainPlayUI1.h"

#include "data/player/PersistentData.h"
#include "menus/Payment.h"
#include "menus/RewardedAdvert.h"
#include "menus/UIManager.h"
#include "shell/Audio1.h"

namespace dusk {

// From seven plays on, the small offer fills the stock too.
void AddRemainPlayUI1::Enable() { buttonPayGold15->set_isEnabled(PersistentData::remainPlayCount < 7); }

void AddRemainPlayUI1::Start() {
    const auto watchAdvert = [this] {
        Audio1::PlayMenuSelected1();
        ShowRewardedAdvert({this, &AddRemainPlayUI1::HandleShowResult});
    };
    buttonPayGold5->OnClick({this, [this] { Take(kFew); }});
    buttonPayGold15->OnClick({this, [this] { Take(kFull); }});
    buttonWatchingAD->OnClick({this, watchAdvert});
    m_buttonClose->OnClick({this, &AddRemainPlayUI1::Close});
}

void AddRemainPlayUI1::Take(int kind) const {
    AddRemainPlay(kind);
    Close();
}

void AddRemainPlayUI1::AddRemainPlay(int kind) {
    int& plays = PersistentData::remainPlayCount;
    if (plays >= PersistentData::maxRemainPlayCount) return Audio1::PlayFailure1();
    if (!Pay(kInGold, kOffers[kind].gold)) return;
    plays = std::min(plays + kOffers[kind].plays, PersistentData::maxRemainPlayCount);
    PersistentData::SaveBasicData();
}

// After an advert, another overlay may have taken its place.
void AddRemainPlayUI1::Close() const {
    if (UIManager::m_OpenedMenu == &object()) UIManager::CloseMenu1();
}

// The navigator runs the wait, since this overlay may be closed before it is over.
void AddRemainPlayUI1::HandleShowResult(MonoAdsHelperBase1::AdProvider /*provider*/,
                                        MonoAdsHelperBase1::AdShowResult result, const std::string& /*message*/) {
    if (result == MonoAdsHelperBase1::AdShowResult::Finished) UIManager::instance->StartRoutine(procAdDelay());
}

Routine AddRemainPlayUI1::procAdDelay() const {
    Time::scale = 1;
    co_await Seconds(0.1f);
    Take(kAdvert);
}

}  // namespace dusk
