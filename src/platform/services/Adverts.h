#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace dusk {

enum class AdvertEnd { completed, skipped, failed };

class AdvertListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;

    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;

    virtual void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdvertEnd state) = 0;

protected:
    ~AdvertListener() = default;
};

// There are no adverts on the desktop: a card that says so takes their place.
class Adverts {
public:
    // The listener must outlive the service's answers, or be taken back with Forget. An empty identifier fails.
    static void Initialize(const std::string& gameId, AdvertListener& listener);
    static void Forget(const AdvertListener& listener);
    static void Load(const std::string& placement);
    static void Show(const std::string& placement);

    // The game shows the card in its own look, and tells how it ended.
    static inline Callback<Callback<AdvertEnd>> onShowCard;

    // For the driver: from now on every advert ends so at once, with no card; with none, no advert is to be had.
    static void Script(std::optional<AdvertEnd> end);
};

}  // namespace dusk
