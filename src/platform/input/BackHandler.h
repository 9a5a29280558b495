#pragma once

#include "platform/scene/Component.h"

namespace dusk {

// Takes the Back key (Escape) while its object is shown. One press goes to one handler only: the one on the highest
// level, and of those the one shown last.
class BackHandler : public Component {
public:
    enum class Level { screen, panel, popup, system };

    BackHandler(Level level, Callback<> onBack)
        : Component(Order::kPlatform), level_(level), onBack_(std::move(onBack)) {}

    void Enable() override;
    void Disable() override;

    // For the frame loop.
    static void Dispatch();

private:
    Level level_;
    Callback<> onBack_;
};

}  // namespace dusk
