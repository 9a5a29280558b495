#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace dusk {

// The game's way to the game services. A scene without one drops score reports, and cannot sign in or show boards.
class GPGSManager : public Component {
public:
    enum class LoginResultEnum { loginFailed = -1, login = 1, logout = 2, logoutReserved = 3 };
    enum class RecordResultEnum { loginFailed = -1, success = 1, failed = 2 };
    using OnLoginResult = Callback<LoginResultEnum>;
    using OnMessage = Callback<const std::string&>;

    static inline Ref<GPGSManager> instance;

    GPGSManager() : Component(Order::kWidget) {}
    void Wake() override { instance = this; }
    void Start() override;

    static bool isLogin();
    static std::string userName();
    static std::string userID();
    static std::string displayName() { return userName(); }
    static ImagePtr userImage();

    // Answers at once when already signed in. A sign-in that cannot start goes to the diagnostics, and never answers.
    static void LoginGPGS(const OnLoginResult& call);
    // A score below 1, or one for no board, is dropped with no result.
    static void RecordScore(std::int64_t score, const std::string& boardID,
                            const Callback<RecordResultEnum>& result = {});
    // Lists every board, whichever is named.
    static void ShowLeaderBoard(const std::string& boardID);

    // Where diagnostics go.
    static void onMessage(OnMessage call) { instance->_onMessage = std::move(call); }

private:
    static void RequireInstance();
    static void Say(const std::string& text);

    OnMessage _onMessage;
};

}  // namespace dusk
