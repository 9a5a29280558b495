/*
 * Answers advert requests by queueing news for a single listener. Initialize, Load and Show pass
 * their news through Tell to Services::AnswerLater, so the listener hears nothing inside the call
 * itself. Script fixes how later shows end and loads again the placements asked for so far.
 */
#include "platform/services/Adverts.h"

#include <set>

#include "platform/services/Services.h"

namespace dusk {
namespace {

AdvertListener* listening = nullptr;
std::set<std::string> placements;
std::optional<AdvertEnd> scriptedEnd;
bool isSoldOut = false;

void Tell(std::function<void(AdvertListener&)> news) {
    Services::AnswerLater([news = std::move(news)] {
        // The listener is looked up on delivery, so news still queued when Forget is called is
        // dropped.
        if (listening) news(*listening);
    });
}

void End(const std::string& placement, AdvertEnd end) {
    Tell([=](AdvertListener& listener) {
        if (end != AdvertEnd::failed) return listener.OnShowComplete(placement, end);
        listener.OnShowFailure(placement, "NOT_SHOWN", "The advert could not be shown");
    });
}

}  // namespace

void Adverts::Initialize(const std::string& gameId, AdvertListener& listener) {
    listening = &listener;
    Tell([gameId](AdvertListener& told) {
        gameId.empty() ? told.OnInitializationFailed("NO_GAME_ID", "The settings give no game identifier")
                       : told.OnInitializationComplete();
    });
}

void Adverts::Forget(const AdvertListener& listener) {
    if (listening == &listener) listening = nullptr;
}

void Adverts::Load(const std::string& placement) {
    placements.insert(placement);
    Tell([=](AdvertListener& listener) {
        // Read on delivery, so a Script call made after Load can still change the answer.
        isSoldOut ? listener.OnAdFailedToLoad(placement, "NO_FILL", "There is no advert")
                  : listener.OnAdLoaded(placement);
    });
}

void Adverts::Show(const std::string& placement) {
    // Queued ahead of any ending, so the start is heard first even for a show that fails.
    Tell([=](AdvertListener& listener) { listener.OnShowStart(placement); });
    if (scriptedEnd || isSoldOut || !onShowCard) return End(placement, scriptedEnd.value_or(AdvertEnd::failed));
    onShowCard([placement](AdvertEnd end) { End(placement, end); });
}

void Adverts::Script(std::optional<AdvertEnd> end) {
    scriptedEnd = end;
    // With none, loads and shows both fail; with AdvertEnd::failed, loads succeed and only shows
    // fail.
    isSoldOut = !end;
    for (const std::string& placement : placements) Load(placement);
}

}  // namespace dusk
